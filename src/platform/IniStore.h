#pragma once
// The settings store that stands where the Windows registry stood: named
// sections of named string values, kept in one INI file (UTF-8).
//
// File form, written and read by our own code (QSettings rewrites keys):
//   [section name]
//   key=value
// Everything after the first unescaped '=' is the value, spaces included.
// Section names, keys and values escape what would break a line or its
// structure with a backslash:
//   "\\" backslash   "\n" LF   "\r" CR   "\t" tab   "\xHH" other controls
//   keys also "\=" for '=', and "\[" "\;" "\#" at the start of a key;
//   section names also "\]" for ']'.
// An unknown escape keeps the backslash and the character as they are.
// Lines starting with ';' or '#' are comments, blank lines are ignored, and
// a line that is none of these (no '=', an unclosed section, a key before
// the first section) is skipped. Names are case-sensitive; the order of
// sections and keys is kept, a repeated section or key merges into the
// first one (the last value wins).
//
// Not thread-safe: the settings are read and written on the UI thread.
#include <QString>

#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace bl {

class IniStore {
public:
    // The default file, loaded when present.
    IniStore();
    // An explicit file, loaded when present.
    explicit IniStore(const QString& path);

    // "$XDG_CONFIG_HOME/TORVIK Software/Bralinovka.ini", XDG_CONFIG_HOME
    // defaulting to ~/.config.
    static QString defaultPath();

    const QString& path() const { return path_; }

    // Replaces the content with the file's. A missing file gives an empty
    // store and true; an unreadable one keeps the content and gives false.
    bool load();
    // Writes the whole store through a temporary file renamed over the old
    // one (mode 0600, the folder created when missing). False on any failure;
    // the old file then stays as it was.
    bool save() const;

    std::string readString(std::string_view section, std::string_view key,
                           std::string_view def = {}) const;
    void writeString(std::string_view section, std::string_view key, std::string_view value);

    // Decimal integers; a missing or unreadable value gives the default.
    int readInt(std::string_view section, std::string_view key, int def) const;
    void writeInt(std::string_view section, std::string_view key, int value);
    // Written as "1"/"0"; read as an integer, any non-zero value is true.
    bool readBool(std::string_view section, std::string_view key, bool def) const;
    void writeBool(std::string_view section, std::string_view key, bool value);

    bool hasSection(std::string_view section) const;
    bool hasKey(std::string_view section, std::string_view key) const;
    // True when something was removed.
    bool eraseKey(std::string_view section, std::string_view key);
    bool eraseSection(std::string_view section);
    void clear()
    {
        sections_.clear();
        sectionIndex_.clear();
    }

    std::vector<std::string> sections() const;
    std::vector<std::string> keys(std::string_view section) const;

    // The file text of the current content, and the content of a file text.
    std::string serialize() const;
    void parse(std::string_view text);

private:
    // Names are looked up through an index, so a file of many keys (a
    // damaged one included) loads in linear time.
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>()(s); }
    };
    using Index = std::unordered_map<std::string, size_t, Hash, std::equal_to<>>;
    struct Section {
        std::string name;
        std::vector<std::pair<std::string, std::string>> values;
        Index keys;  // key -> position in values
        std::string* find(std::string_view key);
        const std::string* find(std::string_view key) const;
        void set(std::string_view key, std::string_view value);
    };
    Section* findSection(std::string_view name);
    const Section* findSection(std::string_view name) const;
    Section& section(std::string_view name);

    QString path_;
    std::vector<Section> sections_;
    Index sectionIndex_;  // name -> position in sections_
};

// The process-wide store of the default file, loaded on first use.
IniStore& settingsStore();

}  // namespace bl
