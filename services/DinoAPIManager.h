#pragma once

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/TypeRegistry.h"
#include "services/MintaloomLoginType.h"

#include <cstddef>
#include <functional>
#include <string>

namespace Zentor::Dino {

// The account service's client, kept across scene loads: the login registration and the
// feedback text as JSON POSTs. A failed attempt is reported as "APIFailed" and tried again
// at once, up to three attempts per call; each call then reports once.
class DinoAPIManager : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<DinoAPIManager>& type);

    enum class APICalls { None = -1, Login = 0, Feedback = 1 };

    static inline const std::string LOGIN_API_PATH = "/stage/dino-app-login";
    static inline const std::string FEEDBACK_API_PATH = "/stage/dino-feedback";
    static inline const std::string API_FAILED_ANALYTICS_EVENT_NAME = "APIFailed";
    static constexpr int MAX_TRIES_PER_CALL = 3;
    static constexpr float API_TIME_OUT_SECONDS = 10;
    // Longest response text that goes into a log line or the failure event.
    static constexpr size_t MAX_SERVER_MESSAGE_BYTES = 64 * 1024;

    // The client that woke first. When none exists one is made on an object "DinoAPIManager"
    // kept across loads, so a call never finds it missing; never null.
    static DinoAPIManager* Instance();

    // The base URL set for this run (the driver's --api-host), or else the configuration's.
    static std::string GetAPIBaseURL();
    // Empty goes back to the configuration's value.
    static void SetAPIBaseURL(const std::string& a_strBaseURL);
    static std::string LOGIN_API_LINK();
    static std::string FEEDBACK_API_LINK();

    // The request bodies, members in this order, all text.
    static std::string BuildLoginJson(const std::string& a_strUUID, const std::string& a_strEmail,
                                      const std::string& a_strDeviceName, const std::string& a_strDeviceModel,
                                      Mintaloom::MintaloomLoginType a_eLoginType);
    static std::string BuildFeedbackJson(const std::string& a_strEmail, const std::string& a_strFeedback);
    static std::string GetLoginTypeName(Mintaloom::MintaloomLoginType a_eLoginType);
    static std::string GetAPICallName(APICalls a_eCall);

    // Raised once per call with its final outcome.
    engine::Event<DinoAPIManager, bool> OnLoginAPIFinished;
    engine::Event<DinoAPIManager, bool, const std::string&> OnFeedbackAPIFinished;

    // Attempts made for the kind since its last call ended.
    int m_iLoginTriesAttempted = 0;
    int m_iFeedbackTriesAttempted = 0;
    // Each attempt's limit; the constant above unless a test shortens it.
    float m_fRequestTimeOut = API_TIME_OUT_SECONDS;

    // Calls may overlap: each keeps its own attempts and gets its own completion, which
    // `a_onFinished` also receives when given.
    void RequestSendLoginAPI(const std::string& a_strUUID, const std::string& a_strEmail,
                             const std::string& a_strDeviceName, const std::string& a_strDeviceModel,
                             Mintaloom::MintaloomLoginType a_eLoginType,
                             std::function<void(bool)> a_onFinished = nullptr);
    void RequestSendFeedbackAPI(const std::string& a_strEmail, const std::string& a_strFeedback,
                                std::function<void(bool, const std::string&)> a_onFinished = nullptr);
    void SendPendingFeedbackData() {}

    void SendAPIFailEvent(APICalls a_eCall, const std::string& a_strServerMessage, const std::string& a_strDataSent);

    void Awake() override;
    void Start() override {}
    void OnDestroy() override;

private:
    struct AttemptResult {
        bool success = false;
        bool done = false;
        std::string text;
        std::string error;
    };

    static engine::Ref<DinoAPIManager>& InstanceRef();
    static bool ShowsDebugLogs();

    engine::Routine SendLoginAPI(std::string a_strJson, std::function<void(bool)> a_onFinished);
    engine::Routine SendFeedbackAPI(std::string a_strFeedback, std::string a_strJson,
                                    std::function<void(bool, const std::string&)> a_onFinished);
    engine::Routine SendAttempt(std::string a_strURL, std::string a_strJson, AttemptResult* a_refResult);
};

}  // namespace Zentor::Dino
