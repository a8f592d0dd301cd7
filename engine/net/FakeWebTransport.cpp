/*
 * Plays scripted answers back as transfer updates, without any network. Start records the request,
 * copies an answer out of the script and files it under the request's id. Poll then moves each
 * filed transfer on by one pump and drops it once it has ended. Because the answer is copied at
 * Start, clearing or extending the script later does not change transfers already running.
 */
#include "engine/net/FakeWebTransport.h"

#include "engine/text/AsciiText.h"

#include "engine/core/Time.h"
#include "engine/net/WebUrl.h"

namespace engine {
std::string FakeWebTransport::RecordedRequest::Header(std::string_view name) const {
    // The first match wins if a name was recorded twice.
    for (const auto& [key, value] : headers) {
        if (AsciiEqualsIgnoreCase(key, name)) return value;
    }
    return {};
}

void FakeWebTransport::Add(WebMethod method, std::string_view path, Answer answer) {
    m_script[{method, std::string(path)}].push_back(std::move(answer));
}

void FakeWebTransport::Respond(WebMethod method, std::string_view path, long status, std::string body, int delayFrames) {
    Answer answer;
    answer.status = status;
    answer.body = std::move(body);
    answer.delayFrames = delayFrames;
    Add(method, path, std::move(answer));
}

void FakeWebTransport::Fail(WebMethod method, std::string_view path, std::string error, int delayFrames) {
    Answer answer;
    answer.kind = Answer::Kind::Fail;
    answer.error = std::move(error);
    answer.delayFrames = delayFrames;
    Add(method, path, std::move(answer));
}

void FakeWebTransport::Stall(WebMethod method, std::string_view path) {
    Answer answer;
    answer.kind = Answer::Kind::Stall;
    Add(method, path, std::move(answer));
}

void FakeWebTransport::ClearScript() { m_script.clear(); }

void FakeWebTransport::Start(const WebTransferRequest& request) {
    std::string path = WebUrl::PathOf(request.url);
    m_requests.push_back({request.method, request.url, path, request.headers, request.body});

    Active active;
    active.startTime = Time::RealtimeSinceStartup();
    active.timeout = request.timeoutSeconds;
    active.stallTimeout = request.stallTimeoutSeconds;
    active.receive = request.receive;
    auto found = m_script.find({request.method, path});
    if (found == m_script.end() || found->second.empty()) {
        // The other fields keep their defaults, so this answer has no delay and ends in the next
        // pump.
        active.answer.status = 404;
    } else {
        active.answer = found->second.front();
        // With answers A and B queued, the first request takes A and removes it; the second and
        // all later ones get B.
        if (found->second.size() > 1) found->second.pop_front();
    }
    // Starting an id that is still active replaces the earlier transfer.
    m_active[request.id] = std::move(active);
}

void FakeWebTransport::Cancel(uint64_t id) { m_active.erase(id); }

std::vector<WebTransferUpdate> FakeWebTransport::Poll(double maxWaitSeconds) {
    m_lastWaitBound = maxWaitSeconds;
    std::vector<WebTransferUpdate> updates;
    double now = Time::RealtimeSinceStartup();
    for (auto it = m_active.begin(); it != m_active.end();) {
        Active& active = it->second;
        // Counted before the delay is compared, so a delay of 0 ends in the first pump.
        ++active.pumps;
        WebTransferUpdate update;
        update.id = it->first;
        const bool stalled = active.answer.kind == Answer::Kind::Stall;
        const double elapsed = now - active.startTime;
        // Only a stalled answer goes without progress; the others move every pump.
        const bool overTime = (active.timeout > 0 && elapsed >= active.timeout) ||
                              (stalled && active.stallTimeout > 0 && elapsed >= active.stallTimeout);
        // Limits are checked before the delay, so a transfer that is over time fails even if its
        // answer was due in this pump.
        if (overTime) {
            update.finished = true;
            update.error = "timeout";
        } else if (stalled) {
            ++it;
            continue;
        } else if (active.pumps <= active.answer.delayFrames) {
            // With a delay of 2, the pumps report 1/3 and 2/3, and the third ends the transfer
            // with 1.
            update.progress = static_cast<float>(active.pumps) / static_cast<float>(active.answer.delayFrames + 1);
            updates.push_back(std::move(update));
            ++it;
            continue;
        } else {
            update.finished = true;
            update.progress = 1;
            if (active.answer.kind == Answer::Kind::Fail) {
                update.error = active.answer.error;
            } else if (active.receive && !active.answer.body.empty() && !active.receive(active.answer.body)) {
                update.error = "body refused";
            } else {
                // The status is filled in on this path only; failed and refused transfers report
                // 0.
                update.status = active.answer.status;
            }
        }
        updates.push_back(std::move(update));
        // The erase returns the next transfer, so this path must not advance the iterator itself.
        it = m_active.erase(it);
    }
    return updates;
}

}  // namespace engine
