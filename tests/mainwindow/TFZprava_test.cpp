// The message box, offscreen: answers, captions by language, layout, and
// messages from other threads and from inside another box.
#include "mainwindow/ui/TFZprava.h"

#include "language/TZpravy.h"
#include "model/Formaty.h"
#include "platform/Colors.h"
#include "platform/IniStore.h"
#include "platform/MessageService.h"
#include "support/FormTest.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <atomic>
#include <thread>

namespace {


// Puts a message table in force; the built-in one again at the end.
class Tabulka {
public:
    // The destructor sets a default TZpravy, not the table that was in force before. Two of these
    // nested would therefore not give the outer one back.
    explicit Tabulka(const TZpravy& z) { NastavZpravy(z); }
    ~Tabulka() { NastavZpravy(TZpravy{}); }
};

// Scales a length given for 96 dpi to the widget's dpi, rounding down: 75 stays 75 at 96 dpi and
// becomes 93 at 120. Expected positions have to be added up from lengths already scaled, because
// scaling a sum can round differently.
int s(const QWidget* w, int v)
{
    return w->logicalDpiY() * v / 96;
}

}  // namespace

// Opens a box for each of the four sets and five actions, twenty in all, and compares the code it
// returns.
TEST(TFZprava, EveryButtonSetAnswersWithItsCode)
{
    // The order matters: the value indexes `odpovedi`, and the first three also index `jmena`.
    enum Akce { B1, B2, B3, Esc, Zavrit };
    // Marks a button the set doesn't show. It can't be mistaken for an answer, as those start at
    // 0.
    constexpr int Skryte = -1;
    struct Pripad {
        int sada;
        int odpovedi[5];  // B1, B2, B3, Esc, close box
    };
    // Esc and the close box give the same answer: Cancel where the set has it, otherwise No, or OK
    // when that is the only button. The third button's code depends on the set, 2 for Cancel and 3
    // for All.
    const Pripad pripady[] = {
        {bl::ButtonsOk, {0, Skryte, Skryte, 0, 0}},
        {bl::ButtonsYesNoCancel, {0, 1, 2, 2, 2}},
        {bl::ButtonsYesNo, {0, 1, Skryte, 1, 1}},
        {bl::ButtonsYesNoAll, {0, 1, 3, 1, 1}},
    };
    const char* const jmena[] = {"B1", "B2", "B3"};
    for (const Pripad& p : pripady) {
        for (int akce = B1; akce <= Zavrit; ++akce) {
            SCOPED_TRACE(testing::Message() << "set " << p.sada << ", action " << akce);
            const int ocekavana = p.odpovedi[akce];
            bool videno = false;
            bltest::whenModal([&](QWidget* d) {
                videno = true;
                // B1 has the focus in each set, so the keyboard starts from the first button.
                EXPECT_EQ(QApplication::focusWidget(), bltest::child<QPushButton>(d, "B1"));
                // A hidden button can't be clicked, so the box is closed another way; left open,
                // it would keep Zobraz below from returning.
                if (akce <= B3 && ocekavana == Skryte) {
                    EXPECT_FALSE(bltest::child<QPushButton>(d, jmena[akce])->isVisible());
                    d->close();
                } else if (akce <= B3) {
                    QTest::mouseClick(bltest::child<QPushButton>(d, jmena[akce]), Qt::LeftButton);
                } else if (akce == Esc) {
                    QTest::keyClick(d, Qt::Key_Escape);
                } else {
                    d->close();
                }
            });
            // Blocks until the callback set up above has closed the box.
            const int odpoved = TFZprava::Zobraz("Přejete si uložit mapu 901?", bl::MessageKind::Question, p.sada);
            EXPECT_TRUE(videno);
            // For a hidden button the box was merely closed, and that answer is already checked by
            // the close action.
            if (ocekavana != Skryte) {
                EXPECT_EQ(odpoved, ocekavana);
            }
        }
    }
}

TEST(TFZprava, CaptionsComeFromTheMessageTable)
{
    // Changes only two captions. The third button must still read "&Vše", so a table replaces
    // captions one by one.
    TZpravy slovensky;
    slovensky.FZprava.Ano = "&Áno";
    slovensky.FZprava.Ne = "&Nie";
    TZpravy prazdne;  // a language file whose captions are empty
    // An empty caption must not give a blank button: the built-in text is expected in its place.
    // `Ne` is left filled on purpose in the expectations, where it reads "&Ne" either way.
    prazdne.FZprava.Ano = prazdne.FZprava.Vse = prazdne.FZprava.Ok = "";
    struct Pripad {
        const char* nazev;
        const TZpravy* tabulka;
        int sada;
        const char* b1;
        // Null means that the set has no such button and its caption isn't checked.
        const char* b2;
        const char* b3;
    };
    const TZpravy vestavena;
    // The sets are given by number: 0 is OK alone, 1 ends with Storno, 2 has only two buttons and
    // 3 ends with Vše.
    const Pripad pripady[] = {
        {"built-in", &vestavena, 3, "&Ano", "&Ne", "&Vše"},
        {"built-in", &vestavena, 1, "&Ano", "&Ne", "&Storno"},
        {"built-in", &vestavena, 0, "&OK", nullptr, nullptr},
        {"Slovak", &slovensky, 3, "&Áno", "&Nie", "&Vše"},
        {"Slovak", &slovensky, 2, "&Áno", "&Nie", nullptr},
        {"empty", &prazdne, 3, "&Ano", "&Ne", "&Vše"},
        {"empty", &prazdne, 0, "&OK", nullptr, nullptr},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(testing::Message() << p.nazev << " set " << p.sada);
        // Declared before the box, so the table is in force when the box is made and is replaced
        // only after the box is destroyed.
        const Tabulka tabulka(*p.tabulka);
        TFZprava box;
        box.Nastav(NahradText(Zpravy().FMedia.NahraditMedium, "#", "foto.jpg"), bl::MessageKind::Question, p.sada);
        box.show();
        EXPECT_EQ(bltest::child<QPushButton>(&box, "B1")->text(), QString::fromUtf8(p.b1));
        if (p.b2) {
            EXPECT_EQ(bltest::child<QPushButton>(&box, "B2")->text(), QString::fromUtf8(p.b2));
        }
        if (p.b3) {
            EXPECT_EQ(bltest::child<QPushButton>(&box, "B3")->text(), QString::fromUtf8(p.b3));
        }
        if (p.sada == 3 && p.tabulka == &slovensky)
            bltest::saveScreenshot(&box, "TFZprava-slovensky");
        box.hide();
    }
}

TEST(TFZprava, KindsGiveTitleLetterAndColours)
{
    struct Pripad {
        bl::MessageKind druh;
        const char* titulek;
        const char* pismeno;
        // Kept in the form bl::toQColor takes; the expectations below convert them and compare the
        // results with the palette of the label "Panel".
        uint32_t pismo, pozadi;
        const char* snimek;
    };
    const Pripad pripady[] = {
        {bl::MessageKind::Question, "Dotaz", "?", 0x00FF0000, 0x00FFFFFF, "TFZprava-dotaz"},
        {bl::MessageKind::Warning, "Varování", "!", 0x00000000, 0x0000FFFF, "TFZprava-varovani"},
        {bl::MessageKind::Error, "Chyba", "X", 0x00FFFFFF, 0x00000080, "TFZprava-chyba"},
        {bl::MessageKind::Information, "Informace", "i", 0x00FFFFFF, 0x00FF0000, "TFZprava-informace"},
    };
    // Runs parallel to `pripady`, one set for each kind in the same order. A row inserted in one
    // needs its partner in the other.
    const int sady[] = {bl::ButtonsYesNoCancel, bl::ButtonsYesNo, bl::ButtonsOk, bl::ButtonsOk};
    int i = 0;
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.titulek);
        TFZprava box;
        // The third row, the error, shows a real message from the table; the others share a plain
        // question.
        box.Nastav(i == 2 ? Zpravy().Form1.SouborNeulozen : "Přejete si uložit trasu?", p.druh, sady[i]);
        box.show();
        EXPECT_EQ(box.windowTitle(), QString::fromUtf8(p.titulek));
        EXPECT_EQ(bltest::child<QLabel>(&box, "Panel")->text(), p.pismeno);
        EXPECT_EQ(bltest::child<QLabel>(&box, "Panel")->palette().color(QPalette::WindowText), bl::toQColor(p.pismo));
        EXPECT_EQ(bltest::child<QLabel>(&box, "Panel")->palette().color(QPalette::Window), bl::toQColor(p.pozadi));
        bltest::saveScreenshot(&box, p.snimek);
        ++i;
    }
}

// Uses a single box from start to end, so each new text and button set also has to undo the layout
// of the one before.
TEST(TFZprava, LayoutFollowsTheTextAndTheScreen)
{
    TFZprava box;
    // The margin and gap of 10 and the button width of 75, both scaled, from which the positions
    // below are worked out.
    const int m = s(&box, 10);
    const int w = s(&box, 75);

    // One line: the standard height, the buttons at 70, centred as a group.
    box.Nastav("Export trasy proběhl úspěšně.", bl::MessageKind::Information, bl::ButtonsYesNoCancel);
    box.show();
    EXPECT_EQ(box.height(), box.logicalDpiY() * 103 / 96);
    EXPECT_EQ(bltest::child<QPushButton>(&box, "B1")->y(), box.logicalDpiY() * 70 / 96);
    // 50 for the part beside the text, the label itself and three margins. At 96 dpi a label at
    // its minimum of 200 gives a box 280 wide.
    EXPECT_EQ(box.width(), s(&box, 50) + bltest::child<QLabel>(&box, "LText")->width() + 3 * m);
    EXPECT_GE(bltest::child<QLabel>(&box, "LText")->width(), s(&box, 200));
    // Three buttons and two gaps take 245 at 96 dpi, so in a box 280 wide the first starts at (280
    // - 245) / 2 = 17.
    EXPECT_EQ(bltest::child<QPushButton>(&box, "B1")->x(), (box.width() - 3 * w - 2 * m) / 2);
    EXPECT_EQ(bltest::child<QPushButton>(&box, "B2")->x(), bltest::child<QPushButton>(&box, "B1")->x() + w + m);
    EXPECT_EQ(bltest::child<QPushButton>(&box, "B3")->x(), bltest::child<QPushButton>(&box, "B2")->x() + w + m);
    EXPECT_TRUE(bltest::child<QPushButton>(&box, "B1")->isDefault());
    EXPECT_FALSE(bltest::child<QPushButton>(&box, "B2")->isDefault());

    // The same box again with another set shows only that set's buttons.
    box.Nastav("Přejete si uložit trasu?", bl::MessageKind::Question, bl::ButtonsYesNo);
    // The box is still showing, so isVisible tells directly which buttons the new set keeps.
    EXPECT_TRUE(bltest::child<QPushButton>(&box, "B2")->isVisible());
    EXPECT_FALSE(bltest::child<QPushButton>(&box, "B3")->isVisible());
    // The group is centred anew for two buttons and one gap, 160 at 96 dpi, with no room left for
    // the hidden third.
    EXPECT_EQ(bltest::child<QPushButton>(&box, "B1")->x(), (box.width() - 2 * w - m) / 2);
    // Nothing has been pressed yet: the result already holds what closing the box would answer.
    EXPECT_EQ(box.Vysledek(), bl::AnswerNo);

    // A long text wraps within 300 pixels and grows the box up to the
    // label's limit; what goes beyond is cut.
    std::string dlouhy;
    // Twelve copies, to make sure that the text needs more height than the label may have.
    for (int i = 0; i < 12; ++i)
        dlouhy += Zpravy().Form1.JinePruchoziMisto + " ";
    box.Nastav(Zpravy().Form1.ChybaTrasy, bl::MessageKind::Warning, bl::ButtonsOk);
    EXPECT_EQ(bltest::child<QLabel>(&box, "LText")->width(), s(&box, 300));
    EXPECT_GT(bltest::child<QLabel>(&box, "LText")->height(), s(&box, 50));
    // A margin above the label and one below it, then the buttons. With a label 60 high at 96 dpi
    // they start at 80, and the box is 30 + 60 + 25 = 115 high.
    EXPECT_EQ(bltest::child<QPushButton>(&box, "B1")->y(), 2 * m + bltest::child<QLabel>(&box, "LText")->height());
    EXPECT_EQ(box.height(), 3 * m + bltest::child<QLabel>(&box, "LText")->height() + s(&box, 25));
    EXPECT_EQ(bltest::child<QPushButton>(&box, "B1")->x(), (box.width() - w) / 2);
    bltest::saveScreenshot(&box, "TFZprava-dlouha");
    box.Nastav(dlouhy, bl::MessageKind::Warning, bl::ButtonsOk);
    // The label stops growing at 300, however much text is left.
    EXPECT_EQ(bltest::child<QLabel>(&box, "LText")->height(), s(&box, 300));

    // The text is shown as it is, never as markup.
    box.Nastav("<b>901</b> & <i>902</i>", bl::MessageKind::Error, bl::ButtonsOk);
    // QLabel's default format guesses, and would take this text for markup and hide the tags.
    // Names and file paths put into messages must come out as written.
    EXPECT_EQ(bltest::child<QLabel>(&box, "LText")->textFormat(), Qt::PlainText);
    EXPECT_EQ(bltest::child<QLabel>(&box, "LText")->text(), "<b>901</b> & <i>902</i>");
}

// The second box is opened from inside the first one's modal loop, so both are showing at once.
TEST(TFZprava, AMessageDuringAnotherGetsABoxOfItsOwn)
{
    // Not a valid answer, so an inner box that never returned one fails the last check.
    int vnitrni = -1;
    bltest::whenModal([&](QWidget* prvni) {
        auto* box = qobject_cast<TFZprava*>(prvni);
        ASSERT_TRUE(box);
        // A timer raises a second message while the first is showing.
        bltest::whenModal([](QWidget* druhy) { QTest::mouseClick(bltest::child<QPushButton>(druhy, "B2"), Qt::LeftButton); }, prvni);
        // Returns once the second box is answered, while the first is still open. If the two
        // shared one box, the first would now show the other text and, after the Yes/No set, no
        // third button.
        vnitrni = TFZprava::Zobraz("Druhá zpráva", bl::MessageKind::Question, bl::ButtonsYesNo);
        EXPECT_EQ(bltest::child<QLabel>(box, "LText")->text(), "První zpráva");
        EXPECT_TRUE(bltest::child<QPushButton>(box, "B3")->isVisible());
        EXPECT_EQ(bltest::child<QPushButton>(box, "B3")->text(), "&Vše");
        // Only now is the outer box answered, with a different button, so the two results can't be
        // mixed up unnoticed.
        QTest::mouseClick(bltest::child<QPushButton>(box, "B3"), Qt::LeftButton);
    });
    EXPECT_EQ(TFZprava::Zobraz("První zpráva", bl::MessageKind::Question, bl::ButtonsYesNoAll), bl::AnswerAll);
    EXPECT_EQ(vnitrni, bl::AnswerNo);
}

TEST(TFZprava, WorkerThreadMessagesShowOnTheUiThread)
{
    // Keeps the handler that was in force, and the last line puts it back so that other tests
    // aren't left with real boxes.
    const bl::MessageHandler predchozi = PripojTFZpravu();
    std::atomic<bool> naVlaknuUi{false};
    bltest::whenModal([&](QWidget* d) {
        // Two conditions: the code handling the box runs on the UI thread, and the box object
        // itself belongs to it, as Qt requires of widgets.
        naVlaknuUi = QThread::currentThread() == qApp->thread() && d->thread() == qApp->thread();
        EXPECT_TRUE(qobject_cast<TFZprava*>(d));
        EXPECT_EQ(bltest::child<QLabel>(d, "LText")->text(), "Z vlákna");
        QTest::mouseClick(bltest::child<QPushButton>(d, "B1"), Qt::LeftButton);
    });
    std::atomic<int> odpoved{-1};
    // The worker waits inside showMessage until the box is answered, and only then stores the
    // result.
    std::thread vlakno([&] { odpoved = bl::showMessage("Z vlákna", bl::MessageKind::Warning, bl::ButtonsYesNo); });
    // Runs the event loop while waiting, so that the box can appear and be clicked. Joining the
    // thread straight away would block the UI thread while the worker waits for it, and neither
    // would ever go on. The limit is ten seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return odpoved != -1; }, 10000));
    vlakno.join();
    EXPECT_EQ(odpoved, bl::AnswerYes);
    EXPECT_TRUE(naVlaknuUi);

    // And on the UI thread itself, through the same service.
    bltest::whenModal([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    // Called on the thread that shows the box, so there is nobody to hand the message to; it must
    // open directly. Esc gives Cancel, because this set has it.
    EXPECT_EQ(bl::showMessage("Z okna", bl::MessageKind::Question, bl::ButtonsYesNoCancel), bl::AnswerCancel);
    bl::setMessageHandler(predchozi);
}
