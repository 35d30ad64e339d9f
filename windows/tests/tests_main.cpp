// SPDX-License-Identifier: MIT
#include "table_runner.h"

int main() {
    return table_runner::RunAll();
}
