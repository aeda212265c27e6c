#pragma once
// Long work (a network request, the heights of many points, reading large
// files) on a thread of its own, so the UI thread never waits for it:
//
//     worker_.start(
//         [adresa, ca](bl::WorkerContext& c) {      // inputs copied in
//             bl::HttpClient http;
//             http.setCaFile(ca);
//             http.setCancelFlag(c.cancelFlag());
//             return http.get(adresa);
//         },
//         [this](bl::HttpResult r) { ... },         // on the UI thread
//         [this](const std::string& chyba) { ... });
//
// The job runs on its own thread and touches no widget; what it returns is
// handed to `done` once, queued, on the thread that owns the worker (the UI
// thread). An exception of any kind that leaves the job goes to `failed`
// instead, with its what() (empty for one that is no std::exception).
//
// - cancel(): the job's flag is set; the job ends early and what it returns
//   is still delivered.
// - abandon(): the flag is set and the job forgotten: nothing of it is
//   delivered, and its thread ends on its own. start() abandons the job that
//   runs, so a new search replaces an old one without waiting.
// - The destructor abandons every job and waits for their threads; a job
//   must look at its flag (HttpClient::setCancelFlag does) so that closing a
//   window never waits long.
// - A message the job raises through bl::showMessage gets the default answer
//   at once and is shown on the UI thread after `done`: a worker never waits
//   for a UI thread that may be waiting for it.
#include <QObject>

#include "platform/Progress.h"

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace bl {

class Worker;

// What a job sees of its worker, on the job's thread.
class WorkerContext {
public:
    bool cancelled() const;
    // For HttpClient::setCancelFlag and the like; valid while the job runs.
    const std::atomic<bool>* cancelFlag() const;
    // 0..100 for the worker's progress signal; repeated values cost nothing.
    void setProgress(int percent);
    // Runs `f` on the UI thread unless the job has been abandoned by then.
    void post(std::function<void()> f);

private:
    friend class Worker;
    struct Job;
    WorkerContext(Worker* worker, std::shared_ptr<Job> job);
    Worker* worker_;
    std::shared_ptr<Job> job_;
};

// A job's progress as the long operations take it: positions 0..100 go to
// the worker's progress signal.
class WorkerProgress : public ProgressSink {
public:
    explicit WorkerProgress(WorkerContext& context) : context_(context) {}
    int position() const override { return position_; }
    void setPosition(int position) override
    {
        position_ = position;
        context_.setProgress(position);
    }
    int maximum() const override { return 100; }

private:
    WorkerContext& context_;
    int position_ = 0;
};

class Worker : public QObject {
    Q_OBJECT
public:
    explicit Worker(QObject* parent = nullptr);
    ~Worker() override;
    Worker(const Worker&) = delete;
    Worker& operator=(const Worker&) = delete;

    template <class Job, class Done>
    void start(Job job, Done done, std::function<void(const std::string& error)> failed)
    {
        using Result = std::invoke_result_t<Job&, WorkerContext&>;
        // Held by shared pointers: neither needs to be copyable.
        auto work = std::make_shared<Job>(std::move(job));
        auto deliver = std::make_shared<Done>(std::move(done));
        startJob(
            [work, deliver](WorkerContext& c) -> std::function<void()> {
                if constexpr (std::is_void_v<Result>) {
                    (*work)(c);
                    return [deliver] { (*deliver)(); };
                } else {
                    auto result = std::make_shared<Result>((*work)(c));
                    return [deliver, result] { (*deliver)(std::move(*result)); };
                }
            },
            std::move(failed));
    }

    // A job was started and has neither delivered nor been abandoned.
    bool isRunning() const { return current_ != nullptr; }
    bool isCancelled() const;
    void cancel();
    void abandon();

signals:
    // The running job's progress, 0..100.
    void progress(int percent);

private:
    friend class WorkerContext;
    using Job = WorkerContext::Job;

    void startJob(std::function<std::function<void()>(WorkerContext&)> job,
                  std::function<void(const std::string&)> failed);
    void finish(const std::shared_ptr<Job>& job);

    std::vector<std::shared_ptr<Job>> jobs_;  // every thread not yet joined
    std::shared_ptr<Job> current_;
};

}  // namespace bl
