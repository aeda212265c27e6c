/*
 * Keeps named sections of key and value strings in memory and converts them to and from an escaped
 * text form. Constructing a store loads its file at once; after that the reads and writes touch
 * memory only, and a change reaches the disk when save() is called. Sections, and the values
 * inside each one, sit in a vector that holds their order, beside an index from name to position,
 * so the two have to change together. Integers and booleans pass through the string calls.
 * unescape() undoes escape(), which lets names and values come back from the file unchanged.
 */
#include "platform/IniStore.h"

#include "platform/Files.h"
#include "platform/Numbers.h"

#include <QDir>
#include <QFile>

#include <algorithm>

namespace bl {

namespace {

// The place decides what needs a backslash beyond the control characters: a key must not look like
// a header, a comment or a separator, a section name must not close early, and a value runs to the
// end of its line.
enum class Part { Section, Key, Value };

const char hexDigits[] = "0123456789ABCDEF";

std::string escape(std::string_view s, Part part)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // Unsigned, so the bytes of UTF-8 text from 0x80 up are not taken for negative numbers
        // below 0x20 and pass through as they are.
        const unsigned char c = static_cast<unsigned char>(s[i]);
        switch (c) {
        case '\\': out += "\\\\"; continue;
        case '\n': out += "\\n"; continue;
        case '\r': out += "\\r"; continue;
        case '\t': out += "\\t"; continue;
        default: break;
        }
        if (c < 0x20 || c == 0x7F) {
            out += "\\x";
            // High four bits first, then the low four: byte 0x1F gives the digits 1 and F. Two
            // digits are written even for small values, because unescape() accepts no fewer.
            out += hexDigits[c >> 4];
            out += hexDigits[c & 15];
            continue;
        }
        // The key "[a=b" is written as "\[a\=b". Without the first backslash parse() would take
        // the line for a header, and without the second it would end the key too early.
        if (part == Part::Key && (c == '=' || (i == 0 && (c == '[' || c == ';' || c == '#')))) {
            out += '\\';
        } else if (part == Part::Section && c == ']') {
            out += '\\';
        }
        out += char(c);
    }
    return out;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    return -1;
}

std::string unescape(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (size_t i = 0; i < s.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as a plain character.
        if (s[i] != '\\' || i + 1 >= s.size()) {
            out += s[i];
            continue;
        }
        const char n = s[i + 1];
        switch (n) {
        case '\\': case '=': case '[': case ']': case ';': case '#':
            out += n; ++i; continue;
        case 'n': out += '\n'; ++i; continue;
        case 'r': out += '\r'; ++i; continue;
        case 't': out += '\t'; ++i; continue;
        case 'x':
            // Both digits must lie inside the text, so "\x41" becomes "A" while a cut-off "\x4"
            // stays as it is written.
            if (i + 3 < s.size() && hexValue(s[i + 2]) >= 0 && hexValue(s[i + 3]) >= 0) {
                out += char(hexValue(s[i + 2]) * 16 + hexValue(s[i + 3]));
                i += 3;
                continue;
            }
            break;
        default:
            break;
        }
        out += '\\';  // unknown escape: kept as written
    }
    return out;
}

// Position of the first character `c` not preceded by an escaping backslash.
size_t findUnescaped(std::string_view s, char c)
{
    // A backslash takes the next character with it. In "a\=b=c" the '=' at index 2 is passed over
    // and 4 is returned; in "\\=" the two backslashes form a pair, so the '=' at index 2 counts.
    for (size_t i = 0; i < s.size(); ++i) {
        if (s[i] == '\\')
            ++i;
        else if (s[i] == c)
            return i;
    }
    return std::string_view::npos;
}

// Empty text counts as blank, and parse() depends on that: it tests this first and calls front()
// only on a line with something in it.
bool isBlank(std::string_view s)
{
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

}  // namespace

IniStore::IniStore() : IniStore(defaultPath()) {}

IniStore::IniStore(const QString& path) : path_(path)
{
    load();
}

QString IniStore::defaultPath()
{
    QString base = qEnvironmentVariable("XDG_CONFIG_HOME");
    // A relative XDG path is invalid and ignored, as the XDG rules say.
    if (base.isEmpty() || QDir::isRelativePath(base))
        base = QDir::homePath() + "/.config";
    return QDir::cleanPath(base) + "/TORVIK Software/Bralinovka.ini";
}

bool IniStore::load()
{
    const FileContent c = readFile(path_);
    if (!c.ok) {
        if (!c.missing)
            return false;
        clear();
        return true;
    }
    // No exception leaves the reader: a store too large for memory is an
    // unreadable one, and the content stays as it was.
    std::vector<Section> sections = std::move(sections_);
    // Set aside together with the sections, since its positions have a meaning only for that
    // vector. They are positions, not pointers, so they still fit when both are moved back.
    Index index = std::move(sectionIndex_);
    try {
        parse(c.bytes);
    } catch (const std::exception&) {
        sections_ = std::move(sections);
        sectionIndex_ = std::move(index);
        return false;
    }
    return true;
}

void IniStore::parse(std::string_view text)
{
    clear();
    if (text.substr(0, 3) == "\xEF\xBB\xBF")
        text.remove_prefix(3);
    Section* current = nullptr;
    while (!text.empty()) {
        const size_t eol = text.find('\n');
        std::string_view line = text.substr(0, eol);
        // The last line may lack its newline; the remaining text then becomes empty and the loop
        // ends after this line.
        text = eol == std::string_view::npos ? std::string_view() : text.substr(eol + 1);
        // Real CRs inside values are escaped, so a trailing one is a CRLF ending.
        if (!line.empty() && line.back() == '\r')
            line.remove_suffix(1);
        if (isBlank(line) || line.front() == ';' || line.front() == '#')
            continue;
        if (line.front() == '[') {
            const std::string_view inner = line.substr(1);
            const size_t close = findUnescaped(inner, ']');
            if (close == std::string_view::npos || !isBlank(inner.substr(close + 1))) {
                current = nullptr;  // the keys under a broken header belong nowhere
                continue;
            }
            // The pointer leads into sections_, which may reallocate when a section is added.
            // Within this loop only this call adds one, and it renews the pointer at the same
            // moment.
            current = &section(unescape(inner.substr(0, close)));
            continue;
        }
        const size_t eq = findUnescaped(line, '=');
        if (!current || eq == std::string_view::npos)
            continue;
        // Unescaping comes after the split, so an escaped '=' is never mistaken for the separator.
        // The line "k=a=b" gives the key "k" and the value "a=b".
        current->set(unescape(line.substr(0, eq)), unescape(line.substr(eq + 1)));
    }
}

// A section without keys still gets its header line, so it exists again after the next load.
std::string IniStore::serialize() const
{
    std::string out;
    bool first = true;
    for (const Section& s : sections_) {
        if (!first)
            out += '\n';
        first = false;
        out += '[';
        out += escape(s.name, Part::Section);
        out += "]\n";
        for (const auto& [key, value] : s.values) {
            out += escape(key, Part::Key);
            out += '=';
            out += escape(value, Part::Value);
            out += '\n';
        }
    }
    return out;
}

bool IniStore::save() const
{
    // Private from the first byte: the store may later hold private values.
    SaveOptions options;
    options.permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    options.createFolder = true;
    return saveFile(path_, serialize(), options);
}

// The result points into values, so it holds only until a key is added to this section or erased
// from it.
std::string* IniStore::Section::find(std::string_view key)
{
    const auto it = keys.find(key);
    return it == keys.end() ? nullptr : &values[it->second].second;
}

const std::string* IniStore::Section::find(std::string_view key) const
{
    return const_cast<Section*>(this)->find(key);
}

void IniStore::Section::set(std::string_view key, std::string_view value)
{
    if (std::string* v = find(key)) {
        *v = value;
        return;
    }
    // The size before the append is the position the new pair is about to take. An existing key
    // keeps its place, as only its value was replaced above.
    keys.emplace(std::string(key), values.size());
    values.emplace_back(std::string(key), std::string(value));
}

IniStore::Section* IniStore::findSection(std::string_view name)
{
    const auto it = sectionIndex_.find(name);
    return it == sectionIndex_.end() ? nullptr : &sections_[it->second];
}

const IniStore::Section* IniStore::findSection(std::string_view name) const
{
    return const_cast<IniStore*>(this)->findSection(name);
}

// Finds the section or appends an empty one. The reference holds until a section is added or
// erased.
IniStore::Section& IniStore::section(std::string_view name)
{
    if (Section* s = findSection(name))
        return *s;
    sectionIndex_.emplace(std::string(name), sections_.size());
    sections_.push_back(Section{std::string(name), {}, {}});
    return sections_.back();
}

// The default stands for a missing section or key only; a key stored with an empty value returns
// the empty text.
std::string IniStore::readString(std::string_view section, std::string_view key,
                                 std::string_view def) const
{
    if (const Section* s = findSection(section))
        if (const std::string* v = s->find(key))
            return *v;
    return std::string(def);
}

void IniStore::writeString(std::string_view sectionName, std::string_view key, std::string_view value)
{
    section(sectionName).set(key, value);
}

int IniStore::readInt(std::string_view section, std::string_view key, int def) const
{
    if (!hasKey(section, key))
        return def;
    try {
        return parseInt(readString(section, key));
    } catch (const ConversionError&) {
        return def;
    }
}

void IniStore::writeInt(std::string_view section, std::string_view key, int value)
{
    writeString(section, key, formatInt(value));
}

bool IniStore::readBool(std::string_view section, std::string_view key, bool def) const
{
    // The default travels as 1 or 0, so when readInt() falls back to it, the same truth value
    // comes out.
    return readInt(section, key, def ? 1 : 0) != 0;
}

void IniStore::writeBool(std::string_view section, std::string_view key, bool value)
{
    writeString(section, key, value ? "1" : "0");
}

bool IniStore::hasSection(std::string_view section) const
{
    return findSection(section) != nullptr;
}

bool IniStore::hasKey(std::string_view section, std::string_view key) const
{
    const Section* s = findSection(section);
    return s && s->find(key);
}

bool IniStore::eraseKey(std::string_view section, std::string_view key)
{
    Section* s = findSection(section);
    if (!s)
        return false;
    const auto it = s->keys.find(key);
    if (it == s->keys.end())
        return false;
    s->values.erase(s->values.begin() + std::ptrdiff_t(it->second));
    // Each pair behind the erased one has moved down by one: with a, b, c at 0, 1, 2, erasing a
    // leaves b at 0 and c at 1. The index is therefore rebuilt from the vector, at a cost linear
    // in the section's keys.
    s->keys.clear();
    for (size_t i = 0; i < s->values.size(); ++i)
        s->keys.emplace(s->values[i].first, i);
    return true;
}

bool IniStore::eraseSection(std::string_view section)
{
    const auto it = sectionIndex_.find(section);
    if (it == sectionIndex_.end())
        return false;
    sections_.erase(sections_.begin() + std::ptrdiff_t(it->second));
    // Positions shift here as they do in eraseKey(), but the key indexes inside the remaining
    // sections stay valid, because they count only within their own section.
    sectionIndex_.clear();
    for (size_t i = 0; i < sections_.size(); ++i)
        sectionIndex_.emplace(sections_[i].name, i);
    return true;
}

std::vector<std::string> IniStore::sections() const
{
    std::vector<std::string> out;
    out.reserve(sections_.size());
    for (const Section& s : sections_)
        out.push_back(s.name);
    return out;
}

std::vector<std::string> IniStore::keys(std::string_view section) const
{
    std::vector<std::string> out;
    if (const Section* s = findSection(section))
        for (const auto& kv : s->values)
            out.push_back(kv.first);
    return out;
}

IniStore& settingsStore()
{
    // Constructed by the first call, which also reads the file; later calls return the same object
    // with any changes not yet saved.
    static IniStore store;
    return store;
}

}  // namespace bl
