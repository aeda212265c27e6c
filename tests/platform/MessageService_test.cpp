// Messages from code without a window.
#include <gtest/gtest.h>

#include <thread>

#include "platform/MessageService.h"

// A message raised on a thread that collects its own does not reach the
// installed handler (a worker must never open a window).
TEST(MessageService, AThreadsOwnHandlerKeepsItsMessages)
{
    bl::ScopedMessageRecorder okno;
    std::string sebrano;
    std::thread([&] {
        bl::ScopedThreadMessages vlastni([&](const std::string& t, bl::MessageKind, int) {
            sebrano = t;
            return 0;
        });
        bl::showMessage("z vlakna", bl::MessageKind::Error);
    }).join();
    bl::showMessage("z okna", bl::MessageKind::Error);
    EXPECT_EQ(sebrano, "z vlakna");
    EXPECT_EQ(okno.texts(), (std::vector<std::string>{"z okna"}));
}
