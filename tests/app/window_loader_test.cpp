// The window module is found only in the executable's own tree, and a file that is not it is
// refused.
#include "app/window_loader.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "app/module_loader.h"
#include "app_test_support.h"
#include "platform/front_ends/front_end.h"
#include "platform/machine/graphics_port.h"
#include "platform/machine/keyboard.h"
#include "platform/machine/run_control.h"
#include "platform/machine/text_screen.h"
#include "platform/picture/font.h"
#include "platform/window/window_module.h"
#include "support/temp_dir.h"

namespace quillon {
namespace {

using test::TempDir;

#if defined(__SANITIZE_ADDRESS__)
#define QUILLON_LOADER_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define QUILLON_LOADER_ASAN 1
#endif
#endif
#ifndef QUILLON_LOADER_ASAN
#define QUILLON_LOADER_ASAN 0
#endif
constexpr bool underAddressSanitizer = QUILLON_LOADER_ASAN != 0;

TEST(WindowLoaderTest, FindsTheModuleBesideTheExecutableOrInTheInstalledLibraryFolder) {
    TempDir root;
    const std::string bin = root.at("bin");
    const std::string lib = bin + "/" + QUILLON_MODULE_DIR_FROM_BIN;
    std::filesystem::create_directories(bin);
    std::filesystem::create_directories(lib);
    // Not in the executable's directory or the library folder: none, even
    // with a module in the current directory.
    root.write(windowModuleFileName, "x");
    const std::string before = std::filesystem::current_path().string();
    std::filesystem::current_path(root.path());
    EXPECT_EQ(findWindowModule(bin), "");
    std::filesystem::current_path(before);
    EXPECT_EQ(findWindowModule(""), "");

    root.write(std::string("bin/") + QUILLON_MODULE_DIR_FROM_BIN + "/" + windowModuleFileName, "x");
    EXPECT_EQ(findWindowModule(bin), lib + "/" + windowModuleFileName);
    root.write(std::string("bin/") + windowModuleFileName, "x");  // the build tree's place wins
    EXPECT_EQ(findWindowModule(bin), bin + "/" + windowModuleFileName);
}

TEST(WindowLoaderTest, AFileThatIsNoModuleIsRefusedWithTheReason) {
    TempDir dir;
    dir.write(windowModuleFileName, "not a shared object");
    RunControl run;
    TextScreen text;
    GraphicsPort graphics;
    Font font;
    std::string why;
    EXPECT_EQ(loadWindowFrontEnd(dir.at(windowModuleFileName), run, text, graphics, font, 1, why),
              nullptr);
    EXPECT_NE(why.find("cannot load the module"), std::string::npos) << why;
}

// The module built beside the test program gives a window that opens (on
// SDL's off-screen video driver) and shows keys. Left out under
// AddressSanitizer for the reason the window's own tests give.
TEST(WindowLoaderTest, TheBuiltModuleMakesAWorkingWindow) {
    if (underAddressSanitizer) GTEST_SKIP() << "SDL video under AddressSanitizer";
    const std::string path = findWindowModule(executableDirectory());
    if (path.empty()) GTEST_SKIP() << "this build has no window module (no SDL2)";
    ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
    ::setenv("SDL_RENDER_DRIVER", "software", 1);
    RunControl run;
    TextScreen text;
    GraphicsPort graphics;
    Font font;
    std::string why;
    std::unique_ptr<FrontEnd> window = loadWindowFrontEnd(path, run, text, graphics, font, 1, why);
    ASSERT_NE(window, nullptr) << why;
    if (!window->start()) GTEST_SKIP() << "no off-screen video: " << window->error();
    Keyboard keyboard;
    EXPECT_TRUE(window->waitForKey(keyboard, true));
    window->finish();
    ::unsetenv("SDL_VIDEODRIVER");
    ::unsetenv("SDL_RENDER_DRIVER");
}

}  // namespace
}  // namespace quillon
