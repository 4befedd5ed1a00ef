#include "customer/EditionObjects.h"

#include "app/AppConfig.h"
#include "app/CustomData.h"
#include "common/TraceLog.h"
#include "customer/HCustomBtnController_tarvotalk.h"
#include "customer/sync/CustomData_Kessatalk.h"

void CreateEditionObjects(AppConfig& config)
{
    const int edition = config.customType;
    HCustomBtnController_base* controller = nullptr;
    CustomData* data = nullptr;
    switch (edition) {
    case 2:
        data = new CustomData_Kessatalk;
        break;
    case 3:
        controller = new HCustomBtnController_tarvotalk;
        break;
    default:
        // 1, 4 and 6 have controllers of their own still to come; 0, 5 and 7
        // have none.
        break;
    }
    config.SetButtonController(controller);
    config.SetCustomData(data);
    WriteTraceLog(1, QStringLiteral("CreateEditionObjects"), "[edition:%d, controller:%d, data:%d]", edition,
                  int(controller != nullptr), int(data != nullptr));
}
