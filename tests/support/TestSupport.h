#pragma once
// Small helpers shared by the test programs.
#include <QString>
#include <string>

namespace bltest {

// The private folder of this test run (XDG folders and temp files live below it).
QString testRoot();
void setTestRoot(const QString& path);

// A fresh, empty folder below the test root.
QString freshDir(const QString& name);

// Where pictures that tests render are kept for a person to look at.
QString artefactDir();

std::string readFileBytes(const QString& path);
void writeFileBytes(const QString& path, const std::string& bytes);

// "00 31 32": bytes as spaced hexadecimal, for readable failures.
std::string hex(const std::string& bytes);

// True when the running locale really uses a decimal comma (the test locale is installed).
bool decimalCommaLocale();

}  // namespace bltest
