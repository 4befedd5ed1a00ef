// Pellam, the tray helper program: started once per installation by the
// main program, with the main program's file name.

#include "CPellamApp.h"

#include <QCoreApplication>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    CPellamApp pellam;
    pellam.InitInstance(QCoreApplication::arguments().mid(1));
    // The exit status carries no meaning: nobody reads it.
    return 0;
}
