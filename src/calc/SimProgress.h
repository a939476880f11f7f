#pragma once
#include <memory>

#include "calc/SimSearch.h"

class QProgressDialog;
class QWidget;

// The progress window of a simulation run: a run that goes on for about a second shows "シミュレーション実行中" with
// a bar and a "中止" button over its window; pressing it cancels the run at its next checkpoint. Under instant
// timers (tests) the window shows at the first checkpoint, so a test can press "中止".
//
//   SimProgress progress(this);
//   in.control = progress.control();   // or progress.control() passed as the run's SimRunControl
//   ... run ...; if (control.cancelled) put the data back
class SimProgress {
public:
    explicit SimProgress(QWidget *parent);
    ~SimProgress();
    SimProgress(const SimProgress &) = delete;
    SimProgress &operator=(const SimProgress &) = delete;

    // A run control whose checkpoint drives this window.
    SimRunControl control();

    // The window once shown (nullptr before): for tests.
    static QProgressDialog *current();

private:
    bool checkpoint(double done);

    QWidget *parent_;
    std::unique_ptr<QProgressDialog> dialog_;
    std::chrono::steady_clock::time_point start_, nextEvents_;
    bool firstLook_ = true;
};
