#pragma once
// Helpers of the GPS tests: files in a fresh folder, local times, commands.
#include <QString>

#include <string>

#include "platform/DateTime.h"
#include "support/TestSupport.h"

namespace gpstest {

// A file of that name and content in the folder, or in a fresh one.
inline std::string soubor(const std::string& jmeno, const std::string& obsah, const QString& slozka = {})
{
    static int poradi = 0;
    const QString s = slozka.isEmpty() ? bltest::freshDir("gps_" + QString::number(++poradi)) : slozka;
    const QString cesta = s + "/" + QString::fromStdString(jmeno);
    bltest::writeFileBytes(cesta, obsah);
    return cesta.toStdString();
}

// "5.7.2014 08:30:00" of a point's date and time.
inline std::string mistniCas(double datum, double cas)
{
    return bl::formatDate(bl::dateOfDayNumber(datum + cas)) + " " + bl::formatTime(bl::timeOfDayNumber(datum + cas));
}

// Runs a command; its standard output, and its exit code in `kod`.
std::string spust(const std::string& prikaz, int& kod);

}  // namespace gpstest
