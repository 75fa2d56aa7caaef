// The application: runs the main dialog as the whole user interface, then ends.
#pragma once

namespace durud {

class CShellApp {
  public:
    // Runs the main dialog modally; false tells the caller to end the process.
    bool InitInstance();
};

} // namespace durud
