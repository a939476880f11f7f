#include <chrono>
#include <thread>

#include "app/Application.h"
#include "platform/CommandGuard.h"
#include "platform/Fonts.h"
#include "platform/MemoryReuse.h"
#include "platform/TerminationSignals.h"

int main(int argc, char *argv[])
{
    platform::KeepFreedMemoryForReuse();
    // Read while the application object and the database engine start; joined at the end of main.
    const std::jthread fonts(platform::LoadFontConfiguration);
    const int result = [&] {
        platform::GuardedApplication app(argc, argv);
        return RunApplication(app);
    }();
    // Closed: what must be kept is written. Whatever the end still waits for (the engine's end on a file whose folder
    // stopped answering), the process ends within the time a session's end gives it.
    platform::EndWithin(std::chrono::milliseconds(4500));
    platform::EndProcess(result);
}
