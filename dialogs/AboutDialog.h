// "О программе...": the program's name with the version from its own file's
// version record, and a copyright line with the firm's name.
#pragma once

#include "dialogs/Dialog.h"
#include "settings/WString.h"

class AboutDialog : public Dialog {
public:
    static constexpr UINT templateId = 103;
    static constexpr int versionControl = 1001;
    static constexpr int copyrightControl = 1000;

    // The names shown belong to the caller and outlive the dialog.
    AboutDialog(const WString& shownAppName, const WString& shownFirmName)
        : appName(shownAppName), firmName(shownFirmName) {}

    INT_PTR OnInitDialog() override;
    void OnDestroy() override;

private:
    const WString& appName;
    const WString& firmName;
};
