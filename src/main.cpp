#include "app/Application.h"
#include "platform/CommandGuard.h"

int main(int argc, char *argv[])
{
    platform::GuardedApplication app(argc, argv);
    return RunApplication(app);
}
