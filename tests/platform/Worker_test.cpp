/*
 * Runs jobs on a background thread and checks what comes back: the result, progress, posted calls,
 * messages and failures, together with the ways a job can be stopped. Callbacks reach the UI
 * thread through its event loop, so a test starts a job and then waits on a condition that a
 * callback fulfils. As the tests run on that same thread, the callbacks can write to local
 * variables without a lock.
 */
#include "platform/Worker.h"

#include "platform/HttpClient.h"
#include "platform/MessageService.h"
#include "support/TestServers.h"
#include "support/TestSupport.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QThread>

#include <chrono>
#include <memory>
#include <optional>
#include <thread>

namespace {

using namespace std::chrono_literals;

// The UI thread is the one the application object lives in, so a QCoreApplication must exist
// before this is called.
bool onUiThread() { return QThread::currentThread() == QCoreApplication::instance()->thread(); }

// Waits for its flag, then says how it ended.
std::string untilCancelled(bl::WorkerContext& c)
{
    // Without a cancel this loop has no end. It returns normally instead of throwing, so a
    // cancelled job still has a result to deliver.
    while (!c.cancelled())
        std::this_thread::sleep_for(1ms);
    return "stopped";
}

// Stands in as the failure callback where none is expected, so that an exception in a job shows as
// itself and not as a mere timeout.
void noFailure(const std::string& error) { ADD_FAILURE() << "failed: " << error; }

}  // namespace

TEST(Worker, DeliversItsResultAndProgressOnTheUiThread)
{
    bl::Worker worker;
    std::vector<int> progress;
    QObject::connect(&worker, &bl::Worker::progress, [&](int p) {
        EXPECT_TRUE(onUiThread());
        progress.push_back(p);
    });
    // Starts as the wrong answer, so the check below passes only if the job has really written it.
    bool jobOnUiThread = true;
    std::unique_ptr<int> result;
    int input = 41;  // not a constant, so the job must capture it
    worker.start(
        [input, &jobOnUiThread](bl::WorkerContext& c) {
            jobOnUiThread = onUiThread();
            // Five reports give three signals: the repeated 50 is passed on once and 140 is cut to
            // 100.
            for (const int p : {10, 50, 50, 50, 140})
                c.setProgress(p);
            return std::make_unique<int>(input + 1);  // a result that can only move
        },
        [&](std::unique_ptr<int> r) {
            EXPECT_TRUE(onUiThread());
            result = std::move(r);
        },
        noFailure);
    // The result cannot be delivered before the wait below runs the event loop, so the worker
    // counts as running even if the job is already through.
    EXPECT_TRUE(worker.isRunning());
    // jobOnUiThread is written on the job's thread; it may be read only after the result has
    // arrived.
    ASSERT_TRUE(bltest::waitFor([&] { return result != nullptr; }));
    EXPECT_FALSE(jobOnUiThread);
    EXPECT_EQ(*result, 42);
    EXPECT_EQ(progress, (std::vector<int>{10, 50, 100}));
    EXPECT_FALSE(worker.isRunning());
}

// Cancel ends the job and still delivers; abandon, and a new start, forget
// the job: it ends on its own and nothing of it arrives.
TEST(Worker, CancelDeliversAbandonAndRestartDoNot)
{
    bl::Worker worker;
    std::vector<std::string> delivered;
    const auto done = [&](std::string s) { delivered.push_back(std::move(s)); };

    worker.start(untilCancelled, done, noFailure);
    worker.cancel();
    EXPECT_TRUE(worker.isCancelled());
    ASSERT_TRUE(bltest::waitFor([&] { return !delivered.empty(); }));
    EXPECT_EQ(delivered, std::vector<std::string>{"stopped"});

    delivered.clear();
    int posted = 0;
    worker.start(
        [&posted](bl::WorkerContext& c) {
            c.post([&posted] { ++posted; });
            return untilCancelled(c);
        },
        done, noFailure);
    // The posted call proves that the job is under way; otherwise abandon might meet one that has
    // not begun.
    ASSERT_TRUE(bltest::waitFor([&] { return posted == 1; }));
    worker.abandon();
    // The worker is free at once, although the abandoned job may still be looping.
    EXPECT_FALSE(worker.isRunning());
    worker.start([](bl::WorkerContext& c) { return untilCancelled(c); }, done, noFailure);
    // Starting over a running job needs no abandon first: the new start itself drops the old one.
    worker.start([](bl::WorkerContext&) { return std::string("last"); }, done, noFailure);
    ASSERT_TRUE(bltest::waitFor([&] { return !delivered.empty(); }));
    // The two forgotten jobs have ended meanwhile or end now; neither speaks.
    bltest::waitFor([] { return false; }, 100);
    // A late "stopped" from either dropped job would show as a second element.
    EXPECT_EQ(delivered, std::vector<std::string>{"last"});
}

// Closing a window destroys its worker: the job is stopped and waited for,
// also in the middle of a request to a server that never answers.
TEST(Worker, TheDestructorStopsTheJobAndWaitsForIt)
{
    bltest::TestServer server([](const bltest::TestRequest&) { return bltest::TestResponse::never(); });
    ASSERT_TRUE(server.ok()) << server.error();
    const std::string address = server.baseUrl() + "/never";
    struct Case {
        const char* name;
        std::function<std::string(bl::WorkerContext&)> job;
        bool request;  // it waits for the server
    };
    const Case cases[] = {
        {"a loop that looks at its flag", untilCancelled, false},
        {"an HTTP request",
         [address](bl::WorkerContext& c) {
             bl::HttpClient http;
             // The job is blocked inside get and cannot look at the flag itself, so the client has
             // to watch it.
             http.setCancelFlag(c.cancelFlag());
             return http.get(address).error;
         },
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int requests = server.requestCount();
        // Shared with the job, so that the flag stays valid on the job's thread however long it
        // runs.
        auto ended = std::make_shared<std::atomic<bool>>(false);
        bool delivered = false;
        auto worker = std::make_unique<bl::Worker>();
        worker->start(
            [job = c.job, ended](bl::WorkerContext& context) {
                std::string s = job(context);
                *ended = true;
                return s;
            },
            [&delivered](std::string) { delivered = true; }, noFailure);
        if (c.request) {
            // The worker must be destroyed in the middle of the request, not before it was sent.
            ASSERT_TRUE(bltest::waitFor([&] { return server.requestCount() > requests; }));
        }
        const auto start = std::chrono::steady_clock::now();
        worker.reset();
        EXPECT_LT(std::chrono::steady_clock::now() - start, 1s);
        // Read right after the destructor returns: only a destructor that waited for the job can
        // guarantee true here.
        EXPECT_TRUE(*ended);
        // A result still queued for the destroyed worker would be delivered now.
        QCoreApplication::processEvents();
        EXPECT_FALSE(delivered);
    }
}

TEST(Worker, AnExceptionOfAnyKindGoesToFailed)
{
    struct Case {
        const char* name;
        std::function<int(bl::WorkerContext&)> job;
        std::string error;
    };
    // An exception not derived from std::exception carries no text, so its failure arrives with an
    // empty one.
    const Case cases[] = {
        {"std::exception", [](bl::WorkerContext&) -> int { throw std::runtime_error("disk gone"); }, "disk gone"},
        {"anything else", [](bl::WorkerContext&) -> int { throw 42; }, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bl::Worker worker;
        // Optional, because an empty error text is a valid outcome and must differ from no call at
        // all.
        std::optional<std::string> failed;
        bool delivered = false;
        worker.start(c.job, [&](int) { delivered = true; }, [&](const std::string& e) {
            EXPECT_TRUE(onUiThread());
            failed = e;
        });
        ASSERT_TRUE(bltest::waitFor([&] { return failed.has_value(); }));
        EXPECT_EQ(*failed, c.error);
        EXPECT_FALSE(delivered);
        EXPECT_FALSE(worker.isRunning());
    }
}

// A message the job raises is answered at once with the default answer and
// shown on the UI thread after the result, never from the job's thread.
TEST(Worker, MessagesOfTheJobWaitForNobody)
{
    std::vector<std::string> shown;
    bool elsewhere = false;
    // The handler answers Yes while the job must receive No, which tells the default answer from
    // the handler's.
    const bl::MessageHandler previous = bl::setMessageHandler([&](const std::string& text, bl::MessageKind, int) {
        elsewhere = elsewhere || !onUiThread();
        shown.push_back(text);
        return bl::AnswerYes;
    });
    bl::Worker worker;
    std::optional<int> answer;
    // 99 cannot be mistaken for the expected 0 if the callback never runs.
    size_t shownAtDone = 99;
    worker.start(
        [](bl::WorkerContext&) { return bl::showMessage("Replace it?", bl::MessageKind::Question, bl::ButtonsYesNo); },
        [&](int a) {
            answer = a;
            shownAtDone = shown.size();
        },
        noFailure);
    ASSERT_TRUE(bltest::waitFor([&] { return !shown.empty(); }));
    // The handler refers to locals of this test, so it must be taken out before they are gone.
    bl::setMessageHandler(previous);
    EXPECT_EQ(answer, bl::AnswerNo);
    EXPECT_EQ(shownAtDone, 0u);
    EXPECT_EQ(shown, std::vector<std::string>{"Replace it?"});
    EXPECT_FALSE(elsewhere);
}
