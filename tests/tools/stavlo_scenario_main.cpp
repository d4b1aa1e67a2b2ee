// stavlo-scenario DATA_DIR SCRIPT: runs a user's script against the main window on a copy of DATA_DIR.
#include "tools/scenario.h"

#include <QCoreApplication>
#include <QFile>
#include <iostream>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::cerr << "usage: stavlo-scenario DATA_DIR SCRIPT\n";
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[2]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::cerr << "cannot read " << argv[2] << '\n';
        return 2;
    }
    return scenario::run(QString::fromLocal8Bit(argv[1]), QString::fromUtf8(file.readAll()), std::cout, std::cerr);
}
