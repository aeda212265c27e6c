// The run over the installed maps: each read in turn from the maps folder,
// a step of the bar after each, the cancel flag looked at before each.
#include <gtest/gtest.h>

#include <atomic>

#include "platform/MessageService.h"
#include "platform/Progress.h"
#include "regions/BehPresMapy.h"
#include "regions/TOblast.h"
#include "support/TestSupport.h"

namespace {

// A maps folder without its closing "/", holding maps "a" and "b" and
// "vadna", whose file is no map.
std::string slozkaMap()
{
    const QString slozka = bltest::freshDir(QStringLiteral("behpresmapy"));
    for (const char* jmeno : {"a", "b"}) {
        TOblast o;
        o.NastavSoubor(jmeno);
        o.Nazev = jmeno;
        EXPECT_TRUE(o.UlozOblast(slozka.toStdString() + "/"));
    }
    bltest::writeFileBytes(slozka + "/vadna.obl", "nic");
    return slozka.toStdString();
}

}  // namespace

TEST(BehPresMapy, EveryMapInTurnWithAStepAfterEach)
{
    const std::string slozka = slozkaMap();
    bl::MemoryProgressSink bar;
    std::vector<std::string> prosle;
    bl::ScopedMessageRecorder zpravy;
    const TProchazeniMap beh = ProjdiMapy({"a", "chybi", "vadna", "b"}, slozka, nullptr, &bar,
                                          [&](TOblast& o) { prosle.push_back(o.Soubor + ":" + o.Nazev); });
    // "vadna" reads as an empty map with the reader's reason: what was read
    // is worked on, and the reason is listed.
    EXPECT_EQ(prosle, (std::vector<std::string>{"a:a", "vadna:", "b:b"}));
    EXPECT_EQ(bar.history(), (std::vector<int>{25, 50, 75, 100}));
    ASSERT_EQ(beh.Nenactene.size(), 2u);
    EXPECT_EQ(beh.Nenactene[0], "chybi");
    // The reader's reason goes with the name, not into a message of its own.
    EXPECT_EQ(beh.Nenactene[1].rfind("vadna (", 0), 0u) << beh.Nenactene[1];
    EXPECT_GT(beh.Nenactene[1].size(), std::string("vadna ()").size());
    EXPECT_TRUE(zpravy.texts().empty());
    EXPECT_FALSE(beh.Zruseno);
}

TEST(BehPresMapy, TheCancelFlagStopsBeforeTheNextMap)
{
    const std::string slozka = slozkaMap();
    struct Pripad {
        const char* co;
        int zrusitPo;  // maps done when the flag is set (0: set before the run)
        std::vector<int> kroky;
    };
    for (const Pripad& p : {Pripad{"before the run", 0, {}}, Pripad{"after the first map", 1, {50}}}) {
        SCOPED_TRACE(p.co);
        std::atomic<bool> zrusit = p.zrusitPo == 0;
        bl::MemoryProgressSink bar;
        int prosle = 0;
        const TProchazeniMap beh = ProjdiMapy({"a", "b"}, slozka, &zrusit, &bar, [&](TOblast&) {
            if (++prosle == p.zrusitPo)
                zrusit = true;
        });
        EXPECT_EQ(prosle, p.zrusitPo);
        EXPECT_EQ(bar.history(), p.kroky);
        EXPECT_TRUE(beh.Zruseno);
        EXPECT_TRUE(beh.Nenactene.empty());
    }
}
