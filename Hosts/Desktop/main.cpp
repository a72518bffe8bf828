#include <csignal>
#include <exception>
#include <iostream>
#include <stdexcept>

#include "DesktopGame.h"
#include "Options.h"

int main(int argc, char** argv) {
  using namespace pigment;

  // A file size limit or a closed pipe is then a failed write, and not the end of the game.
  std::signal(SIGXFSZ, SIG_IGN);
  std::signal(SIGPIPE, SIG_IGN);

  Options options;
  try {
    options = ParseOptions({argv + 1, argv + argc});
  } catch (const std::invalid_argument& error) {
    std::cerr << "pigment: " << error.what() << '\n' << kUsage;
    return 2;
  }

  try {
    if (options.help) {
      std::cout << kUsage << kHelp;
    } else if (options.version) {
      std::cout << "pigment " << PIGMENT_VERSION << '\n';
    } else {
      DesktopGame(options).Run();
    }
  } catch (const std::exception& error) {
    std::cerr << "pigment: " << error.what() << '\n';
    return 1;
  }
}
