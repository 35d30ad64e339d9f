// SPDX-License-Identifier: MIT
// The library's only code: its resources are the compiled translations.
namespace tockwell {
int translationsLinked() {
    return 1;
}
}  // namespace tockwell
