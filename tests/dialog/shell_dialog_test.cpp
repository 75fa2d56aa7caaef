#include "tests/dialog/dialog_test_support.h"
