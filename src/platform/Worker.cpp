/*
 * Runs work on a thread of its own and brings the outcome back to the worker's thread through
 * queued calls. startJob packs the work into a Job that both threads share; the job's thread fills
 * in result, error and messages, then posts finish, which joins the thread and makes the
 * callbacks. cancel only raises a flag, while abandon also makes the queued calls drop what they
 * carry. jobs_ keeps a job until its thread is joined; current_ is the one whose outcome still
 * counts.
 */
#include "platform/Worker.h"

#include "platform/MessageService.h"

#include <QThread>

#include <algorithm>
#include <exception>

namespace bl {

struct WorkerContext::Job {
    std::function<std::function<void()>(WorkerContext&)> work;
    std::function<void(const std::string&)> failed;
    std::unique_ptr<QThread> thread;
    std::atomic<bool> cancel{false};
    // Starts outside 0..100, so that a first report of 0 differs from it and is sent.
    std::atomic<int> lastProgress{-1};
    // Read and written on the UI thread only.
    bool abandoned = false;
    // Written by the job's thread before it posts its end.
    std::function<void()> deliver;
    // Kept apart from `error`, which may be empty although the work threw.
    bool threw = false;
    std::string error;
    struct Message {
        std::string text;
        MessageKind kind;
    };
    std::vector<Message> messages;
};

WorkerContext::WorkerContext(Worker* worker, std::shared_ptr<Job> job) : worker_(worker), job_(std::move(job)) {}

bool WorkerContext::cancelled() const { return job_->cancel.load(); }

const std::atomic<bool>* WorkerContext::cancelFlag() const { return &job_->cancel; }

void WorkerContext::setProgress(int percent)
{
    percent = std::clamp(percent, 0, 100);
    // Stores and compares in one atomic step; an unchanged percentage posts nothing to the event
    // queue.
    if (job_->lastProgress.exchange(percent) == percent)
        return;
    // Copies, because the lambda may run after this context, a local of the job's thread, is gone.
    Worker* worker = worker_;
    std::shared_ptr<Job> job = job_;
    QMetaObject::invokeMethod(
        worker,
        [worker, job, percent] {
            if (!job->abandoned && worker->current_ == job)
                emit worker->progress(percent);
        },
        Qt::QueuedConnection);
}

void WorkerContext::post(std::function<void()> f)
{
    std::shared_ptr<Job> job = job_;
    QMetaObject::invokeMethod(
        worker_,
        [job, f = std::move(f)] {
            if (!job->abandoned)
                f();
        },
        Qt::QueuedConnection);
}

Worker::Worker(QObject* parent) : QObject(parent) {}

Worker::~Worker()
{
    // All flags are raised before the first wait, so the jobs wind down side by side and not one
    // after another.
    for (const std::shared_ptr<Job>& job : jobs_) {
        job->abandoned = true;
        job->cancel = true;
    }
    // Every job has its flag; their ends, already posted or not, are dropped
    // with this object.
    for (const std::shared_ptr<Job>& job : jobs_)
        job->thread->wait();
}

bool Worker::isCancelled() const { return current_ && current_->cancel.load(); }

void Worker::cancel()
{
    if (current_)
        current_->cancel = true;
}

void Worker::abandon()
{
    if (!current_)
        return;
    // The job stays in jobs_, so its thread is still joined by finish or the destructor.
    current_->abandoned = true;
    current_->cancel = true;
    current_.reset();
}

void Worker::startJob(std::function<std::function<void()>(WorkerContext&)> work,
                      std::function<void(const std::string&)> failed)
{
    abandon();
    auto job = std::make_shared<Job>();
    job->work = std::move(work);
    job->failed = std::move(failed);
    // A weak pointer: the job owns the thread, which must not own the job.
    // The job outlives the thread, since it leaves jobs_ only once joined.
    job->thread.reset(QThread::create([this, weak = std::weak_ptr<Job>(job)] {
        const std::shared_ptr<Job> job = weak.lock();
        if (!job)
            return;
        WorkerContext context(this, job);
        std::vector<Job::Message> messages;
        {
            ScopedThreadMessages collect([&messages](const std::string& text, MessageKind kind, int buttons) {
                messages.push_back({text, kind});
                return defaultAnswer(buttons);
            });
            try {
                job->deliver = job->work(context);
            } catch (const std::exception& e) {
                job->threw = true;
                job->error = e.what();
            } catch (...) {
                job->threw = true;
            }
        }
        // Releases the work's captures here, on the job's thread, before the end is posted.
        job->work = {};
        job->messages = std::move(messages);
        Worker* worker = this;
        QMetaObject::invokeMethod(this, [worker, job] { worker->finish(job); }, Qt::QueuedConnection);
    }));
    jobs_.push_back(job);
    current_ = job;
    job->thread->start();
}

void Worker::finish(const std::shared_ptr<Job>& ended)
{
    // A pointer of its own keeps the job alive through the erase below.
    const std::shared_ptr<Job> job = ended;
    // Posting the end was the thread function's last step, so this is brief; a running QThread
    // must not be destroyed.
    job->thread->wait();
    jobs_.erase(std::remove(jobs_.begin(), jobs_.end(), job), jobs_.end());
    if (job->abandoned)
        return;
    // Cleared before the callbacks, so they see isRunning() false and may start the next job.
    if (current_ == job)
        current_.reset();
    // What `done` or `failed` do may delete this worker: nothing of it is
    // used after them.
    const std::vector<Job::Message> messages = std::move(job->messages);
    // Without a `failed` handler the error text is shown instead; an exception without text then
    // passes silently.
    if (job->threw) {
        if (job->failed)
            job->failed(job->error);
        else if (!job->error.empty())
            showMessage(job->error, MessageKind::Error);
    } else if (job->deliver) {
        job->deliver();
    }
    for (const Job::Message& m : messages)
        showMessage(m.text, m.kind);
}

}  // namespace bl
