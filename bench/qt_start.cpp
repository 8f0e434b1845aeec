// A Qt Core program that only starts and exits: how much of a run of
// varnello-send is Qt's own start.
#include <QCoreApplication>

int main(int argc, char *argv[])
{
    QCoreApplication Application(argc, argv);
    return 0;
}
