// stavlo-sample-estimate DATA_DIR FILE: prices the sample estimate with the settings of DATA_DIR and
// saves it to FILE (`build-test/bin/stavlo-sample-estimate data data/PrimerSmety.inf`).
#include "tools/sample_estimate.h"

#include <QCoreApplication>
#include <iostream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: stavlo-sample-estimate DATA_DIR FILE\n";
        return 2;
    }
    return sample::writeSampleEstimate(QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]), std::cerr);
}
