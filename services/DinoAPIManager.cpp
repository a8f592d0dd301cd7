/*
 * Sends login and feedback data to the account service as JSON and reports each call's final
 * outcome. A Request method builds the body and starts a coroutine, which awaits SendAttempt up to
 * MAX_TRIES_PER_CALL times, tracks an analytics event for each failure, and then raises the shared
 * event followed by the caller's own callback. One instance, registered by Awake and cleared by
 * OnDestroy, serves all callers through Instance. The base URL override is shared by the whole
 * process and is read afresh for each attempt.
 */
#include "services/DinoAPIManager.h"

#include "core/GameConfig.h"
#include "core/Helper.h"
#include "core/MintaloomAnalyticsManager.h"
#include "engine/core/GameObject.h"
#include "engine/core/StaticState.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/device/DeviceInfo.h"
#include "engine/log/Debug.h"
#include "engine/net/WebRequest.h"
#include "engine/net/WebUrl.h"
#include "engine/scene/FieldCodec.h"
#include "engine/scene/Resources.h"
#include "services/DinoNetworkConfig.h"

#include <nlohmann/json.hpp>

#include <memory>
#include <utility>

namespace Zentor::Dino {
namespace {

std::string& BaseURLOverride() {
    static engine::StaticState<std::string> url;
    return *url;
}

// User text may hold broken UTF-8: the writer replaces it instead of throwing.
std::string Dump(const nlohmann::ordered_json& a_jBody) {
    // An indent of -1 writes everything on one line, and the false leaves non-ASCII characters as
    // UTF-8 instead of escaping them.
    return a_jBody.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

// The limit counts bytes, not characters: a text of 70000 bytes is cut to its first 65536, and one
// of exactly 65536 is returned whole.
std::string Capped(const std::string& a_strText) {
    if (a_strText.size() <= DinoAPIManager::MAX_SERVER_MESSAGE_BYTES) return a_strText;
    return a_strText.substr(0, DinoAPIManager::MAX_SERVER_MESSAGE_BYTES);
}

}  // namespace

void DinoAPIManager::Describe(engine::TypeBuilder<DinoAPIManager>& type) {
    type.Field("m_fRequestTimeOut", &DinoAPIManager::m_fRequestTimeOut);
}

engine::Ref<DinoAPIManager>& DinoAPIManager::InstanceRef() {
    static engine::StaticState<engine::Ref<DinoAPIManager>> instance;
    return *instance;
}

DinoAPIManager* DinoAPIManager::Instance() {
    if (DinoAPIManager* existing = InstanceRef().Get()) return existing;
    engine::GameObject* holder = engine::GameObject::Create("DinoAPIManager");
    // Awake makes it the instance and keeps it across loads.
    return holder->AddComponent<DinoAPIManager>();
}

// The first to wake stays registered. A later one destroys its whole game object, not just this
// component, so nothing else should share that object.
void DinoAPIManager::Awake() {
    DinoAPIManager* existing = InstanceRef().Get();
    if (existing != nullptr && existing != this) {
        engine::Destroy(GetGameObject());
        return;
    }
    InstanceRef() = engine::Ref<DinoAPIManager>(this);
    engine::DontDestroyOnLoad(GetGameObject());
}

void DinoAPIManager::OnDestroy() {
    // A duplicate that Awake destroyed also comes through here, and it must not clear the
    // reference to the live instance.
    if (InstanceRef().Get() == this) InstanceRef().Reset();
}

// A non-empty override wins without loading the configuration. With neither an override nor a
// configuration resource the result is empty, and the links are then joined from an empty base.
std::string DinoAPIManager::GetAPIBaseURL() {
    if (!BaseURLOverride().empty()) return BaseURLOverride();
    auto config = engine::Resources::Load<DinoNetworkConfig>(DinoNetworkConfig::RESOURCE_PATH);
    return config != nullptr ? config->APIBaseURL : std::string();
}

void DinoAPIManager::SetAPIBaseURL(const std::string& a_strBaseURL) { BaseURLOverride() = a_strBaseURL; }

std::string DinoAPIManager::LOGIN_API_LINK() { return engine::WebUrl::Join(GetAPIBaseURL(), LOGIN_API_PATH); }

std::string DinoAPIManager::FEEDBACK_API_LINK() { return engine::WebUrl::Join(GetAPIBaseURL(), FEEDBACK_API_PATH); }

std::string DinoAPIManager::GetLoginTypeName(Mintaloom::MintaloomLoginType a_eLoginType) {
    switch (a_eLoginType) {
        case Mintaloom::MintaloomLoginType::Parent: return "Parent";
        case Mintaloom::MintaloomLoginType::Teacher: return "Teacher";
        case Mintaloom::MintaloomLoginType::None: break;
    }
    // Reached for None and also for a number cast to the enum that matches no case.
    return "None";
}

std::string DinoAPIManager::GetAPICallName(APICalls a_eCall) {
    switch (a_eCall) {
        case APICalls::Login: return "Login";
        case APICalls::Feedback: return "Feedback";
        case APICalls::None: break;
    }
    return "None";
}

std::string DinoAPIManager::BuildLoginJson(const std::string& a_strUUID, const std::string& a_strEmail,
                                           const std::string& a_strDeviceName, const std::string& a_strDeviceModel,
                                           Mintaloom::MintaloomLoginType a_eLoginType) {
    // The ordered type writes members as they are added; the plain json type would sort them by
    // key and put "deviceModel" first.
    nlohmann::ordered_json body;
    body["installationId"] = a_strUUID;
    body["email"] = a_strEmail;
    body["deviceName"] = a_strDeviceName;
    body["deviceModel"] = a_strDeviceModel;
    body["loginType"] = GetLoginTypeName(a_eLoginType);
    return Dump(body);
}

std::string DinoAPIManager::BuildFeedbackJson(const std::string& a_strEmail, const std::string& a_strFeedback) {
    nlohmann::ordered_json body;
    body["email"] = a_strEmail;
    body["feedback"] = a_strFeedback;
    return Dump(body);
}

bool DinoAPIManager::ShowsDebugLogs() { return engine::DeviceInfo::IsDevelopmentBuild() || GameConfig::IsDebugBuild(); }

void DinoAPIManager::RequestSendLoginAPI(const std::string& a_strUUID, const std::string& a_strEmail,
                                         const std::string& a_strDeviceName, const std::string& a_strDeviceModel,
                                         Mintaloom::MintaloomLoginType a_eLoginType,
                                         std::function<void(bool)> a_onFinished) {
    // The body is built before the coroutine starts and is passed by value, so the caller's
    // strings need not outlive this call.
    StartCoroutine(SendLoginAPI(BuildLoginJson(a_strUUID, a_strEmail, a_strDeviceName, a_strDeviceModel, a_eLoginType),
                                std::move(a_onFinished)));
}

void DinoAPIManager::RequestSendFeedbackAPI(const std::string& a_strEmail, const std::string& a_strFeedback,
                                            std::function<void(bool, const std::string&)> a_onFinished) {
    StartCoroutine(SendFeedbackAPI(a_strFeedback, BuildFeedbackJson(a_strEmail, a_strFeedback),
                                   std::move(a_onFinished)));
}

// The URL and body are taken by value because the routine outlives the call that made it. The
// result pointer must stay valid until the routine ends; both callers point it at a local of their
// own routine, which is suspended in co_await meanwhile.
engine::Routine DinoAPIManager::SendAttempt(std::string a_strURL, std::string a_strJson, AttemptResult* a_refResult) {
    auto request = engine::WebRequest::Post(std::move(a_strURL), std::move(a_strJson));
    request->SetHeader("Content-Type", "application/json");
    request->SetTimeout(m_fRequestTimeOut);
    float timer = 0;
    bool aborted = false;
    request->Send();
    co_await engine::NextFrame();
    while (!request->IsDone()) {
        timer += engine::Time::DeltaTime();
        co_await engine::EndOfFrame();
        // The flag keeps Abort to a single call, while the loop goes on until the request itself
        // reports that it is done. With a limit of 10 and 0.5 added on each pass, the abort comes
        // on pass 20.
        if (!aborted && timer >= m_fRequestTimeOut) {
            aborted = true;
            request->Abort();
        }
    }
    a_refResult->done = request->IsDone();
    a_refResult->text = Capped(request->Text());
    a_refResult->error = request->Error();
    // Integer division accepts every status from 200 to 299: 204 / 100 is 2, while 301 gives 3 and
    // 404 gives 4. A 2xx status together with an error text still counts as a failure.
    a_refResult->success = request->Error().empty() && request->ResponseCode() / 100 == 2;
}

// Every attempt of a call lives in this one routine, so overlapping calls never share
// attempts or answers.
engine::Routine DinoAPIManager::SendLoginAPI(std::string a_strJson, std::function<void(bool)> a_onFinished) {
    // This local count decides when to give up. The member count is shared by overlapping login
    // calls: after one attempt each, two calls have 1 here and 2 there.
    int attempts = 0;
    while (true) {
        ++attempts;
        ++m_iLoginTriesAttempted;
        AttemptResult result;
        // The link is built inside the loop, so a base URL changed between attempts takes effect
        // on the next one.
        co_await SendAttempt(LOGIN_API_LINK(), a_strJson, &result);
        if (result.success) break;
        if (ShowsDebugLogs()) engine::Debug::Log("Login API failed : " + result.text + " :: " + result.error);
        // Sent for every failed attempt, the last included, so a call that fails completely tracks
        // three events before it reports false.
        SendAPIFailEvent(APICalls::Login, result.text, a_strJson);
        // Attempts 1 and 2 loop again; attempt 3 falls through to the final failure report.
        if (attempts < MAX_TRIES_PER_CALL) continue;
        // The count is reset before listeners run, so a listener that reads it sees 0.
        m_iLoginTriesAttempted = 0;
        OnLoginAPIFinished.Invoke(false);
        if (a_onFinished) a_onFinished(false);
        co_return;
    }
    m_iLoginTriesAttempted = 0;
    OnLoginAPIFinished.Invoke(true);
    if (a_onFinished) a_onFinished(true);
}

// Follows the same steps as SendLoginAPI, but carries the plain feedback text beside the JSON body
// so that listeners and the callback get back what the user wrote, whether it was sent or not.
engine::Routine DinoAPIManager::SendFeedbackAPI(std::string a_strFeedback, std::string a_strJson,
                                                std::function<void(bool, const std::string&)> a_onFinished) {
    int attempts = 0;
    while (true) {
        ++attempts;
        ++m_iFeedbackTriesAttempted;
        AttemptResult result;
        co_await SendAttempt(FEEDBACK_API_LINK(), a_strJson, &result);
        engine::Debug::Log(std::string("Data sent :: Response done : ") + (result.done ? "True" : "False"));
        if (result.success) {
            if (ShowsDebugLogs()) engine::Debug::Log("Feedback API successfully sent : " + result.text);
            break;
        }
        if (ShowsDebugLogs()) engine::Debug::Log("Feedback API failed : " + result.text + " :: " + result.error);
        SendAPIFailEvent(APICalls::Feedback, result.text, a_strJson);
        if (attempts < MAX_TRIES_PER_CALL) continue;
        m_iFeedbackTriesAttempted = 0;
        OnFeedbackAPIFinished.Invoke(false, a_strFeedback);
        if (a_onFinished) a_onFinished(false, a_strFeedback);
        co_return;
    }
    m_iFeedbackTriesAttempted = 0;
    OnFeedbackAPIFinished.Invoke(true, a_strFeedback);
    if (a_onFinished) a_onFinished(true, a_strFeedback);
}

void DinoAPIManager::SendAPIFailEvent(APICalls a_eCall, const std::string& a_strServerMessage,
                                      const std::string& a_strDataSent) {
    AnalyticsDictionary properties;
    properties["api_call_type"] = GetAPICallName(a_eCall);
    // SendAttempt has already capped its text; capping again here covers direct callers of this
    // public method.
    properties["server_message"] = Capped(a_strServerMessage);
    properties["uuid"] = Mintaloom::MintaloomAnalyticsManager::GetUUID();
    properties["data_sent"] = a_strDataSent;
    Mintaloom::MintaloomAnalyticsManager::Track(API_FAILED_ANALYTICS_EVENT_NAME, properties, true);
}

}  // namespace Zentor::Dino
