// "О программе...": the program's name with the version from its own file's
// version record, and a copyright line with the firm's name.
#pragma once

#include "dialogs/Dialog.h"

class AboutDialog : public Dialog {
public:
    static constexpr UINT templateId = 103;
    static constexpr int versionControl = 1001;
    static constexpr int copyrightControl = 1000;

    AboutDialog() = default;

    INT_PTR OnInitDialog() override;
    void OnDestroy() override;
};
