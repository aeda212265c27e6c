#pragma once
// Progress of long operations. An operation takes a nullable sink and a
// share: it moves the bar on from the position it finds at entry by at most
// that share, so a caller gives consecutive steps consecutive shares of one
// bar. The UI adapts a QProgressBar; tests use MemoryProgressSink.
#include <vector>

namespace bl {

class ProgressSink {
public:
    virtual ~ProgressSink() = default;
    virtual int position() const = 0;
    virtual void setPosition(int position) = 0;
    virtual int maximum() const = 0;
};

// A share of the bar divided into `steps` equal steps. The position is
// entry + share * done / steps (truncated), never past entry + share nor
// past the bar's maximum, and never moves back. A null sink makes every call
// a no-op.
class ProgressStep {
public:
    ProgressStep(ProgressSink* sink, int share, int steps);

    // Advances by `n` steps.
    void step(int n = 1);
    // Sets the number of steps done (clamped to 0..steps).
    void setDone(int done);
    // Moves to the end of the share.
    void finish();

    int done() const { return done_; }
    int entry() const { return entry_; }
    int share() const { return share_; }

private:
    void update();

    ProgressSink* sink_;
    int share_;
    int steps_;
    int entry_;
    int done_ = 0;
};

// An in-memory bar that keeps every position it was set to.
class MemoryProgressSink : public ProgressSink {
public:
    explicit MemoryProgressSink(int maximum = 100, int position = 0)
        : maximum_(maximum), position_(position)
    {
    }
    int position() const override { return position_; }
    void setPosition(int position) override
    {
        position_ = position;
        history_.push_back(position);
    }
    int maximum() const override { return maximum_; }
    const std::vector<int>& history() const { return history_; }

private:
    int maximum_;
    int position_;
    std::vector<int> history_;
};

}  // namespace bl
