#include "customer/EditionObjects.h"

#include "app/AppConfig.h"
#include "app/CustomData.h"
#include "common/TraceLog.h"
#include "customer/HCustomBtnController_morvtalk.h"
#include "customer/HCustomBtnController_qbmessenger.h"
#include "customer/HCustomBtnController_rosbi.h"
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
    case 1:
        controller = new HCustomBtnController_rosbi;
        break;
    case 3:
        controller = new HCustomBtnController_tarvotalk;
        break;
    case 4:
        controller = new HCustomBtnController_qbmessenger;
        break;
    case 6:
        controller = new HCustomBtnController_morvtalk;
        break;
    default:
        // 0, 5 and 7 have none.
        break;
    }
    config.SetButtonController(controller);
    config.SetCustomData(data);
    WriteTraceLog(1, QStringLiteral("CreateEditionObjects"), "[edition:%d, controller:%d, data:%d]", edition,
                  int(controller != nullptr), int(data != nullptr));
}
