// The program's entry: refuses to start without a window system, otherwise
// runs the program's main block.
#include "Program.h"

#include <QApplication>
#include <cstdio>
#include <cstdlib>

int main(int argc, char* argv[])
{
    if (!DisplayAvailable(std::getenv("DISPLAY"), std::getenv("WAYLAND_DISPLAY"), std::getenv("QT_QPA_PLATFORM"))) {
        std::fputs("zorvane: no display: Zorvane is a desktop program and needs a window system.\n"
                   "Set DISPLAY (X11) or WAYLAND_DISPLAY, or run it under xvfb-run.\n",
                   stderr);
        return 2;
    }
    QApplication app(argc, argv);
    return MainProgram(app);
}
