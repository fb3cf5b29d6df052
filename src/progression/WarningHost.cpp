/*
 * Shows refusal messages as popups on its node by filling GlobalData::warningHook.
 */
#include "progression/WarningHost.h"

#include "progression/GlobalData.h"
#include "ui/WarningPopup.h"

namespace gh {

void WarningHost::Start() {
    Node* canvas = GetNode();
    GlobalData::warningHook = [canvas](const std::string& text) {
        WarningPopup::Show(*canvas, text);
    };
}

void WarningHost::OnDestroy() {
    // The hook holds a plain canvas pointer that must not outlive the node.
    GlobalData::warningHook = nullptr;
}

}  // namespace gh
