#pragma once
// Tables for spreadsheets: fields separated by ";", each line ended by CR LF
// and written in Windows-1250, as the program's table exports have always
// been. A field that holds the separator, a double quote, CR or LF is
// quoted by RFC 4180 (in double quotes, its quotes doubled), so no value can
// shift the columns of its row.
#include <string>
#include <string_view>
#include <vector>

namespace bl {

class CsvTable {
public:
    // `closeFields`: every field is followed by the separator, the last of
    // a line too ("A;B;"), as older spreadsheets of ours expect.
    explicit CsvTable(char separator = ';', bool closeFields = true)
        : separator_(separator), closeFields_(closeFields)
    {
    }

    // UTF-8 text.
    void addField(std::string_view text);
    void endRow();

    // The table so far, in UTF-8 and in Windows-1250 (characters it cannot
    // hold become "?").
    const std::string& utf8() const { return text_; }
    std::string cp1250() const;

    // The field as the table writes it.
    static std::string quoted(std::string_view text, char separator = ';');

private:
    char separator_;
    bool closeFields_;
    bool rowStarted_ = false;
    std::string text_;
};

}  // namespace bl
