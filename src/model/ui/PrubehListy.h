#pragma once
// A progress bar as the long operations see it (positions 0..maximum).
#include "platform/Progress.h"

class QProgressBar;

class TPrubehListy : public bl::ProgressSink {
public:
    explicit TPrubehListy(QProgressBar* lista);
    int position() const override;
    void setPosition(int pozice) override;
    int maximum() const override;

private:
    QProgressBar* lista_;
};
