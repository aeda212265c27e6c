#pragma once
// Track files for the diary's tests: a GPX ride of a given length and times,
// a route file of a saved route of the sample map 901.
#include <QFile>
#include <QString>

#include <string>
#include <vector>

#include "model/Geometrie.h"
#include "platform/Numbers.h"
#include "support/TestSupport.h"

namespace bltest {

// A GPX track of one point per height, evenly spaced along the meridian
// 16.6 so that its flat length is `km`, timed evenly from `od` to `do_`
// (ISO 8601 with their offset, "2019-07-05T08:10:00+02:00"; empty: no
// times). A height of 0 is written as none.
inline std::string gpxJizda(double km, const std::vector<double>& vysky, long long odSekund = -1,
                            long long doSekund = -1, const std::string& den = "2019-07-05")
{
    const size_t n = vysky.size();
    const double krok = 0.01;
    const double delkaKroku = Vzdalenost(16.6, 49.2, 16.6, 49.2 + krok);
    const double dlat = krok * km / (delkaKroku * double(n - 1));
    std::string s = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<gpx version=\"1.1\" creator=\"test\" "
                    "xmlns=\"http://www.topografix.com/GPX/1/1\">\n<trk><name>Jízda</name><trkseg>\n";
    for (size_t i = 0; i < n; ++i) {
        s += "<trkpt lat=\"" + bl::formatFixed(49.2 + dlat * double(i), 9) + "\" lon=\"16.6\">";
        if (vysky[i] != 0)
            s += "<ele>" + bl::formatFixed(vysky[i], 1) + "</ele>";
        if (odSekund >= 0) {
            const long long t = odSekund + (doSekund - odSekund) * (long long)i / (long long)(n - 1);
            const auto dve = [](long long v) { return (v < 10 ? "0" : "") + std::to_string(v); };
            s += "<time>" + den + "T" + dve(t / 3600) + ":" + dve(t / 60 % 60) + ":" + dve(t % 60) + "+02:00</time>";
        }
        s += "</trkpt>\n";
    }
    s += "</trkseg></trk>\n</gpx>\n";
    return s;
}

inline long long sekund(int h, int m, int s) { return h * 3600LL + m * 60LL + s; }

// Writes the first saved route of the sample map 901 (installed in `mapy`)
// as a route file; its name, length, climb and descent into `trasa` when given.
bool ulozTrasu901(const std::string& mapy, const std::string& soubor, std::string* nazev = nullptr,
                  double* delka = nullptr);

// The sample maps copied into a folder of the test run.
inline std::string instalujMapy(const QString& jmeno)
{
    const std::string mapy = freshDir(jmeno).toStdString() + "/";
    for (const char* s : {"901.obl", "901.dat", "901.trs"})
        QFile::copy(QStringLiteral(BL_SOURCE_DIR "/data/Mapy/") + s, QString::fromStdString(mapy) + s);
    return mapy;
}

}  // namespace bltest
