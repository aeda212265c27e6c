/*
 * Gathers a table as one UTF-8 string, field by field, and converts it to Windows-1250 on request.
 */
#include "platform/Csv.h"

#include "platform/Cp1250.h"

namespace bl {

std::string CsvTable::quoted(std::string_view text, char separator)
{
    if (text.find_first_of(std::string{separator, '"', '\r', '\n'}) == std::string_view::npos)
        return std::string(text);
    std::string s = "\"";
    for (const char c : text) {
        if (c == '"')
            s += '"';
        s += c;
    }
    s += '"';
    return s;
}

void CsvTable::addField(std::string_view text)
{
    // Without closing separators each field but the first of a row brings its own in front: "A;B".
    if (rowStarted_ && !closeFields_)
        text_ += separator_;
    text_ += quoted(text, separator_);
    if (closeFields_)
        text_ += separator_;
    rowStarted_ = true;
}

void CsvTable::endRow()
{
    text_ += "\r\n";
    rowStarted_ = false;
}

std::string CsvTable::cp1250() const { return cp1250::fromUtf8(text_); }

}  // namespace bl
