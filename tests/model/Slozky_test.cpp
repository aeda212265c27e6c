/*
 * Checks the program's folder paths, its build date, the cleaning of file names, text placed on a
 * page and the folder dialog. Expected paths come from the environment and the program's own
 * location, so the tests hold wherever they run. The text test compares drawn pixels with a
 * reference page, and the dialog test answers the real dialog from a callback.
 */
#include <gtest/gtest.h>

#include "model/Slozky.h"
#include "model/ui/VyberSlozku.h"
#include "platform/Folders.h"
#include "support/TestSupport.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QPainter>


TEST(Slozky, FoldersEndWithOneSlash)
{
    // The user's folders are expected under this variable's value, and the map folder must not
    // exist there beforehand, or the check near the end fails.
    const QByteArray data = qgetenv("XDG_DATA_HOME");
    const std::string d = data.toStdString();
    EXPECT_EQ(SlozkaMapUzivatele(), d + "/TORVIK Software/Bralinovka/Mapy/");
    EXPECT_EQ(SlozkaDeniku(), d + "/TORVIK Software/Bralinovka/Deniky/");
    EXPECT_EQ(SlozkaMotivu(), d + "/TORVIK Software/Bralinovka/Motivy/");

    const std::string program = QCoreApplication::applicationDirPath().toStdString() + "/";
    EXPECT_EQ(SlozkaProgramu(), program);
    EXPECT_EQ(SlozkaOblasti(), program + "Oblasti/");
    // The language folder is expected beside the program only where no shared one exists at this
    // relative path.
    if (!QFileInfo::exists(QCoreApplication::applicationDirPath() + "/../share/bralinovka/Jazyky")) {
        EXPECT_EQ(SlozkaJazyku(), program + "Jazyky/");
    }

    // The environment belongs to the whole process, so the old value is kept and written back. Of
    // the two directories set here, only the first is used.
    const QByteArray dirs = qgetenv("XDG_DATA_DIRS");
    qputenv("XDG_DATA_DIRS", "/opt/spolecne:/usr/share");
    EXPECT_EQ(SlozkaMapVsechUzivatelu(), "/opt/spolecne/TORVIK Software/Bralinovka/Mapy/");
    qputenv("XDG_DATA_DIRS", dirs);

    // Nothing was created on the way.
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(SlozkaMapUzivatele())));
    EXPECT_EQ(DocasnaSlozka(), bl::Folders::tempFolder().toStdString());
}

TEST(Slozky, DatumSestaveniIsTheProgramFileDate)
{
    // The expected date has no leading zeros in the day or month.
    const QDate d = QFileInfo(QCoreApplication::applicationFilePath()).lastModified().date();
    EXPECT_EQ(DatumSestaveni(),
              std::to_string(d.day()) + "." + std::to_string(d.month()) + "." + std::to_string(d.year()));
}

TEST(Slozky, UpravNazevSouboru)
{
    // Forbidden and control characters, DEL included, are dropped, not replaced, while spaces and
    // accented letters stay. A name with nothing left becomes a single underscore.
    const std::pair<std::string, std::string> cases[] = {
        {"Trasa: Brno/Vídeň?", "Trasa BrnoVídeň"},
        {"a\"b\\c*d<e>f|g", "abcdefg"},
        {"Řádek\r\nDruhý\t\x7F" "konec", "ŘádekDruhýkonec"},
        {"Žluťoučký kůň.gpx", "Žluťoučký kůň.gpx"},
        {"", "_"},
        {"\\/:*?\"<>|", "_"},
        {std::string("\x01\x1F", 2), "_"},
    };
    for (const auto& [in, out] : cases)
        EXPECT_EQ(UpravNazevSouboru(in), out) << in;
}

TEST(Slozky, VypisTextNaStrankuPlacesTheTopLeftCorner)
{
    QFont f("DejaVu Sans");
    f.setPixelSize(120);
    // Both pages get the same size, font and pen, so they can differ only in how the text is
    // placed.
    auto draw = [&](auto&& how) {
        QImage page(4800, 6800, QImage::Format_RGB32);
        page.fill(Qt::white);
        QPainter p(&page);
        p.setFont(f);
        p.setPen(Qt::black);
        how(p, page);
        p.end();
        return page;
    };
    // The position is in percent of the page: 50 % of 4800 is 2400 and 2 % of 6800 is 136.
    const QImage page = draw([](QPainter& p, const QImage& pg) {
        VypisTextNaStranku(p, pg.width(), pg.height(), 50, 2, "ÉH");
    });
    // The same text laid out by its line box from (2400, 136).
    const QImage expected = draw([](QPainter& p, const QImage&) {
        p.drawText(QRect(2400, 136, 1000, 400), Qt::AlignLeft | Qt::AlignTop, "ÉH");
    });
    // Gives the bounding box of the pixels darker than mid-grey. The window starts 200 px left of
    // the corner and at the page's top, so text placed too far left or too high is still seen.
    auto inkOf = [](const QImage& img) {
        QRect r;
        for (int y = 0; y < 400; ++y)
            for (int x = 2200; x < 3000; ++x)
                if (qGray(img.pixel(x, y)) < 128)
                    r |= QRect(x, y, 1, 1);
        return r;
    };
    const QRect ink = inkOf(page);
    EXPECT_EQ(ink, inkOf(expected));
    // Two blank pages would also have equal boxes, so the equality above proves nothing without
    // this.
    ASSERT_FALSE(ink.isEmpty());
    // Nothing above or left of the corner; the glyphs start just after it
    // (side bearing, and the accent of É reaches near the top of the line).
    EXPECT_GE(ink.left(), 2400);
    EXPECT_LE(ink.left(), 2420);
    EXPECT_GE(ink.top(), 136);
    EXPECT_LE(ink.top(), 146);
    page.copy(QRect(2300, 0, 800, 400)).save(bltest::artefactDir() + "/VypisTextNaStranku.png");
}

TEST(Slozky, VyberSlozkuReturnsChoiceOrEmpty)
{
    const QString dir = bltest::freshDir("vyber");
    QDir().mkpath(dir + "/Mapy");
    // The answer has to be set up before VyberSlozku is called, because that call does not return
    // until the dialog closes.
    auto answer = [](bool accept, QString folder) {
        bltest::whenModal([=](QWidget* d) {
            auto* dlg = qobject_cast<QFileDialog*>(d);
            ASSERT_NE(dlg, nullptr);
            if (!accept) {
                dlg->reject();
                return;
            }
            // Typed: a focused name box ignores selectFile().
            dlg->findChild<QLineEdit*>("fileNameEdit")->setText(folder);
            // QFileDialog::accept() is protected, so it is invoked by name as a slot.
            QMetaObject::invokeMethod(dlg, "accept");
        });
    };
    answer(false, {});
    EXPECT_EQ(VyberSlozku("Složka map", dir.toStdString()), "");
    answer(true, dir + "/Mapy");
    EXPECT_EQ(VyberSlozku("Složka map", dir.toStdString()), (dir + "/Mapy").toStdString());
}
