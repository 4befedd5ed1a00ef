// Mostrin, the install helper program: "-Close <program path>" or
// "-IconRefresh"; it prints nothing and answers with its exit code.

#include "Mostrin.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    Mostrin mostrin;
    return mostrin.Run(QCoreApplication::arguments().mid(1));
}
