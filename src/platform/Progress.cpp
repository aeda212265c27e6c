#include "platform/Progress.h"

#include <algorithm>

namespace bl {

ProgressStep::ProgressStep(ProgressSink* sink, int share, int steps)
    : sink_(sink), share_(std::max(share, 0)), steps_(std::max(steps, 0)),
      entry_(sink ? sink->position() : 0)
{
}

void ProgressStep::step(int n)
{
    setDone(done_ + std::max(n, 0));
}

void ProgressStep::setDone(int done)
{
    done_ = std::clamp(done, 0, steps_);
    update();
}

void ProgressStep::finish()
{
    done_ = steps_;
    if (!sink_)
        return;
    const int target = std::min(entry_ + share_, sink_->maximum());
    if (target > sink_->position())
        sink_->setPosition(target);
}

void ProgressStep::update()
{
    if (!sink_ || steps_ == 0)
        return;
    // 64 bits: share * done may pass the int range for large counts.
    const long long advance = static_cast<long long>(share_) * done_ / steps_;
    const int target = std::min(entry_ + static_cast<int>(advance), sink_->maximum());
    // A bar that somebody moved further is not pulled back.
    if (target > sink_->position())
        sink_->setPosition(target);
}

}  // namespace bl
