// Writes the built-in language file: every form of the program with its
// built-in texts, the built-in vocabulary and message texts.
//
//     bl_jazyk [file]     (default: data/Jazyky/Česky.ini of the source tree)
#include "FormulareProgramu.h"
#include "language/ui/GeneratorJazyka.h"
#include "model/TNazvyKonstant.h"

#include <QApplication>
#include <QFile>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const QString cil = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                 : QStringLiteral(BL_SOURCE_DIR "/data/Jazyky/Česky.ini");
    const auto formulare = VytvorFormulareProgramu();
    // A fresh file: keys of forms that no longer exist must not stay.
    const QString novy = cil + QStringLiteral(".novy");
    QFile::remove(novy);
    if (!VygenerujJazykovySoubor(novy, VychoziNazvyKonstant())) {
        std::fprintf(stderr, "bl_jazyk: cannot write %s\n", qPrintable(novy));
        return 1;
    }
    if (std::rename(QFile::encodeName(novy).constData(), QFile::encodeName(cil).constData()) != 0) {
        std::fprintf(stderr, "bl_jazyk: cannot replace %s\n", qPrintable(cil));
        return 1;
    }
    return 0;
}
