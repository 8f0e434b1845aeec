#include "Startup.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication Application(argc, argv);
    return RunApplication(Application);
}
