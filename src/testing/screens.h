/*
 * Holds every screen and prompt the program prints, as literal strings that tests compare output
 * against byte for byte. The two menus are built around kRule. Each prompt ends exactly where the
 * user types, so a trailing space, or the lack of one, is part of what is checked.
 */
#ifndef GLYPHRIG_TESTING_SCREENS_H_
#define GLYPHRIG_TESTING_SCREENS_H_

#include <string>

// The program's screens and messages, written out in full and on their own
// so that a test catches any byte that changes.
namespace expected {

// A space, 78 dashes and a newline: 80 characters.
inline const std::string kRule(" " + std::string(78, '-') + "\n");

// Its title line is 34 + 8 + 27 + 10 = 79 characters, the last a space before the newline. Inline
// variables of one header are initialised in the order they are written, so kRule must stay above
// every string built from it.
inline const std::string kFontScreen = kRule + std::string(34, ' ') + "GLYPHRIG" +
                                       std::string(27, ' ') + "version 2 \n" + kRule +
                                       "\n"
                                       "                 0  -  Normal  font (i.e. chat)\n\n"
                                       "                 1  -  Large   font (i.e. WASTED)\n\n"
                                       "                 2  -  Menu    font\n\n"
                                       "                 3  -  Street  signs\n\n"
                                       "                 4  -  Car     license plate\n\n" +
                                       kRule + "\nEnter font type number: ";

inline const std::string kColourScreen =
    kRule + " ------------------------  Please pick a color  -------------------------------\n\n" +
    "              0   -  Normal (Enter)      5  -  Veteran (forum)\n"
    "              1   -  Ligh Brown          6  -  VIP (forum)\n"
    "              2   -  White (Grey)        7  -  Administrator (forum)\n"
    "              3   -  Bright Blue\n"
    "              4   -  Dark Blue           8  -  CUSTOM\n\n"
    "              9   -  Elvis Mafia\n"
    "              10  -  Krishna\n"
    "              11  -  Loonies\n"
    "              12  -  Mad Island Mafia\n"
    "              13  -  Prison Mafia\n"
    "              14  -  Redneck\n"
    "              15  -  Russian Mafia\n"
    "              16  -  Scientists\n"
    "              17  -  Yakuza\n"
    "              18  -  Zaibatsu\n\n" +
    kRule + "\nEnter color number: ";

inline const std::string kRetry = "Please enter a correct number: ";
inline const std::string kTextPrompt = "Enter your text line: ";
// A space stands before the line break and none after the colon, so the typed code follows the
// colon directly.
inline const std::string kCodePrompt = "Use HTML (i.e. #ffc100) \nEnter the color code:";
inline const std::string kCodeRetry = "Please enter a correct color code: ";
// Its last line has the same words as kTextPrompt, so this one string covers both the warning and
// the prompt.
inline const std::string kPlatePrompts =
    "Maximum letters is around 20 (depends on width)! \nMore just don't fit on a license plate. "
    "\nEnter your text line: ";
// The leading line break is part of the expected output and must be matched too.
inline const std::string kFitPrompt =
    "\nDo you want background to auto adjust to text size? Enter y/n: ";
// A blank line before and after the word belongs to the expected output.
inline const std::string kWorking = "\nWorking...\n\n";
inline const std::string kDone = "done\n";
inline const std::string kRefusal =
    "Your text is too long for a license plate. Please retry with shorter text!\n";

}  // namespace expected

#endif  // GLYPHRIG_TESTING_SCREENS_H_
