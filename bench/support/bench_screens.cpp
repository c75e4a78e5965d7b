// The screens' benchmark set-up and main.
#include "bench/support/bench_screens.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLabel>
#include <QPainter>

#include "bench/support/bench_run.h"

namespace korvamo::bench {

void Four_Function_Labels(QWidget& selection) {
    for (size_t i = 0; i < 4; ++i) {
        // The selection widget owns the labels as their parent and deletes them with itself.
        auto* f = new QLabel(QString::fromStdString(kFourFunctions.function[i]), &selection);
        // The index in the name counts from 0, so the fourth function is lbl_Function(3).
        f->setObjectName(QStringLiteral("lbl_Function(%1)").arg(i));
        auto* c = new QLabel(QString::fromStdString(kFourFunctions.component[i]), &selection);
        c->setObjectName(QStringLiteral("lbl_Component(%1)").arg(i));
    }
}

void Paint_Screen(QWidget& screen, QImage& image) {
    QCoreApplication::processEvents();
    QPainter painter(&image);
    screen.render(&painter);
    // Painting is ended before the pixels are read.
    painter.end();
    benchmark::DoNotOptimize(image.constBits());
}

int Run_Screen_Benchmarks(int argc, char** argv) {
    // Qt picks its platform plugin while QApplication is constructed, so this has to come first.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication has already taken its own arguments out of argc and argv.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

}  // namespace korvamo::bench
