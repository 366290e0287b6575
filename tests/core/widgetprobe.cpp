// Compiled with the core library's include path: it must fail to build.
#include <QtWidgets/QWidget>

int main()
{
    return 0;
}
