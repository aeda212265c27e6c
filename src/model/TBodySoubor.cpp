// Reading the ".gps" coordinate text files into a point list.
#include "model/TBody.h"

#include "platform/Cp1250.h"
#include "platform/Files.h"
#include "platform/Numbers.h"

#include <QString>

namespace {

// Compares whole code points, so only ASCII digits pass and the casts to char lose nothing.
bool jeCislice(char32_t c) { return c >= U'0' && c <= U'9'; }

// Starts a number: a digit, or a hemisphere letter (S and W negate it).
bool zacniCislo(char32_t c, std::string& cele)
{
    // A digit is already part of the number and is kept, while a letter leaves only its sign: N
    // gives an empty text, S gives "-".
    if (jeCislice(c)) {
        cele.assign(1, char(c));
        return true;
    }
    if (c == U'N' || c == U'E') {
        cele.clear();
        return true;
    }
    if (c == U'S' || c == U'W') {
        cele.assign(1, '-');
        return true;
    }
    return false;
}

bool celaCastHotova(const std::string& cele)
{
    // The minus sign counts towards the four characters, so a negative number has at most three
    // whole digits.
    return !cele.empty() && cele.size() <= 4 && cele != "-";
}

}  // namespace

bool TBody::NactiZeSouboru(const std::string& soubor)
{
    const bl::FileContent obsah = bl::readFile(QString::fromStdString(soubor));
    if (!obsah)
        return false;
    const std::string text = bl::cp1250::toUtf8(obsah.bytes);

    // Each number: optional hemisphere letter, 1 to 4 whole characters, a
    // decimal comma, exactly six decimals and a space.
    std::string cele1, des1, cele2, des2;
    // 0 looks for a number, 1 and 2 read the whole part and decimals of the first, 3 waits for the
    // second, 4 and 5 read that one. A character that does not fit drops the pair and returns to
    // 0.
    int stav = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        const char32_t c = bl::cp1250::nextCodePoint(text, pos);
        switch (stav) {
        case 0:
            if (zacniCislo(c, cele1))
                stav = 1;
            break;
        case 1:
        case 4: {
            std::string& cele = stav == 1 ? cele1 : cele2;
            std::string& des = stav == 1 ? des1 : des2;
            if (jeCislice(c)) {
                cele += char(c);
            } else if (c == U',' && celaCastHotova(cele)) {
                des.clear();
                // Leads from 1 to 2 or from 4 to 5, from the whole part to the decimals.
                ++stav;
            } else {
                stav = 0;
            }
            break;
        }
        case 2:
        case 5: {
            std::string& des = stav == 2 ? des1 : des2;
            if (jeCislice(c)) {
                des += char(c);
            } else if (c == U' ' && des.size() == 6) {
                if (stav == 2) {
                    stav = 3;
                } else {
                    // The first number is the latitude and goes to Y, the second is the longitude
                    // and goes to X: "N50,123456 E14,654321 " adds X 14.654321 and Y 50.123456.
                    // The decimal comma is replaced by a point for parsing.
                    Pridej(bl::parseFloat(cele2 + "." + des2), bl::parseFloat(cele1 + "." + des1), 0);
                    stav = 0;
                }
            } else {
                stav = 0;
            }
            break;
        }
        case 3:
            // Several spaces between the two numbers are allowed.
            if (c == U' ')
                break;
            stav = zacniCislo(c, cele2) ? 4 : 0;
            break;
        }
    }
    // Also true when the file held no pair; compare Pocet before and after to find out.
    return true;
}
