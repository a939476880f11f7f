#include "app/Application.h"
#include "platform/CommandGuard.h"
#include "platform/MemoryReuse.h"

int main(int argc, char *argv[])
{
    platform::KeepFreedMemoryForReuse();
    platform::GuardedApplication app(argc, argv);
    return RunApplication(app);
}
