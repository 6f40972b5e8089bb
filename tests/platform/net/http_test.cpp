/*
 * Runs the HTTP client against local servers that answer well, badly or not at all. Requests
 * advance only while the client is pumped, and their callbacks run inside the pump, so each test
 * starts its requests and then pumps until a condition holds. A request belongs to a scope, and
 * clearing the scope cancels it. Checks on the servers' side show what was, or was not, sent.
 */
#include "platform/net/http.h"

#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "support/temp_folder.h"
#include "support/tls_server.h"

namespace plumora {
namespace {

using namespace std::string_literals;
using testing::ElementsAre;
using Delivery = Reply::Delivery;

constexpr std::size_t maxBytes = 100'000;

/// A client that trusts one server.
struct Client {
    explicit Client(const TlsServer& server) : http{files, server.caFile()} {}

    void pumpUntil(const std::function<bool()>& done) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!done()) {
            // A failed assertion leaves only this function, so the calling test goes on with its
            // own checks after the 30 seconds.
            ASSERT_LT(std::chrono::steady_clock::now(), deadline);
            http.pump();
            std::this_thread::yield();
        }
    }

    void finish() {
        pumpUntil([this] { return !http.busy(); });
    }

    HttpResponse download(const std::string& url) {
        std::vector<HttpResponse> answers;
        http.download(scope, url, "file", maxBytes, [&](const HttpResponse& got) { answers.push_back(got); });
        EXPECT_TRUE(answers.empty()) << "called back before returning";
        finish();
        EXPECT_EQ(answers.size(), 1);
        // Throws if no answer came, as the check above does not stop the function.
        return answers.at(0);
    }

    // Members are destroyed from the last up, so the scope ends its requests while the client and
    // the files still exist.
    TempFolder documents;
    Files files{{}, documents.path()};
    Http http;
    Timeline timeline;
    Scope scope{timeline};
};

struct HttpTest : testing::Test {
    // Comes before the client, which asks it for its certificate file.
    TlsServer server;
    Client client{server};
};

TEST_F(HttpTest, FollowsARedirectAndStoresTheAnswer) {
    // Exactly maxBytes long, the largest body allowed. The s suffix keeps the zero byte, at which
    // a plain C string would end.
    const std::string body = "\0\xff"s + std::string(maxBytes - 2, 'x');
    server.serve("/old", Reply::redirect("/new"));
    server.serve("/new", {body, 200, Delivery::Chunked});

    EXPECT_TRUE(client.download(server.url("/old")).body == body);
    EXPECT_TRUE(client.documents.read("file") == body);
}

TEST_F(HttpTest, OnlyACompleteAnswerWithStatus200IsStored) {
    TlsServer plainServer{Certificate::None};
    struct Case {
        const char* name;
        Reply reply;
        int status;  ///< 0 for a network error.
    };
    // An answer that came in full keeps its status, even if it is not stored; one that was broken
    // off or refused has status 0. One byte above maxBytes is already refused.
    const std::vector<Case> cases = {
        {"an error page", {"gone", 404}, 404},
        {"a part", {"part", 206}, 206},
        {"a cut connection", {"half", 200, Delivery::Cut}, 0},
        {"a cut that nothing gives away", {"half", 200, Delivery::CutUnannounced}, 0},
        {"one byte too many", {std::string(maxBytes + 1, 'x')}, 0},
        {"an endless body", {std::string(1000, 'x'), 200, Delivery::Endless}, 0},
        {"a redirect to itself", Reply::redirect("/file"), 0},
        {"a redirect to plain HTTP", Reply::redirect("http://" + plainServer.host() + "/"), 0},
        {"a redirect to a local file", Reply::redirect("file:///etc/passwd"), 0},
    };
    for (const auto& [name, reply, status] : cases) {
        SCOPED_TRACE(name);
        server.serve("/file", reply);
        const HttpResponse answer = client.download(server.url("/file"));
        EXPECT_EQ(answer.status, status);
        EXPECT_EQ(answer.networkError, status == 0);
        // The folder must be empty, so a download that fails midway may not leave a partial file
        // either.
        EXPECT_THAT(client.documents.list(), ElementsAre());
    }
    // Refusing the answer after following the redirect would not be enough: the plain server must
    // not even be asked.
    EXPECT_THAT(plainServer.takeRequests(), ElementsAre());
}

TEST_F(HttpTest, AnAddressThatIsNotHttpsIsANetworkError) {
    TlsServer plainServer{Certificate::None};
    // A server does listen at the first address, so that failure is due to the scheme and not to a
    // refused connection.
    for (const std::string& url : {"http://" + plainServer.host(), "file:///etc/passwd"s, "https://a b/"s,
                                   "https://127.0.0.1:1/"s, ""s}) {
        EXPECT_TRUE(client.download(url).networkError) << url;
    }
}

TEST(Http, SendsNothingToAServerWithoutTheRightCertificate) {
    using enum Certificate;
    for (const Certificate certificate : {ForAnotherHost, Expired, Untrusted, None}) {
        SCOPED_TRACE(static_cast<int>(certificate));
        TlsServer server{certificate};
        EXPECT_TRUE(Client{server}.download(server.url("/")).networkError);
        // The handshake has to fail before the request is written, or the path would already have
        // been given away.
        EXPECT_THAT(server.takeRequests(), ElementsAre());
    }
}

TEST_F(HttpTest, ARequestEndsSilentlyWithItsScopeAndHoldsUpNoOther) {
    server.serve("/silent", {.delivery = Delivery::Never});
    Scope owner{client.timeline};
    client.http.get(owner, server.url("/silent"), maxBytes, [](const HttpResponse&) { ADD_FAILURE(); });
    // Makes sure that the silent request is under way at the server before the next one starts.
    client.pumpUntil([this] { return !server.takeRequests().empty(); });

    int status = 0;
    client.http.get(client.scope, server.url("/"), maxBytes, [&](const auto& got) { status = got.status; });
    // Nothing is served at "/", so 404 is the normal answer here, and it arrives while the first
    // request still hangs.
    client.pumpUntil([&] { return status == 404; });
    EXPECT_TRUE(client.http.busy());

    owner.clear();
    // Clearing the scope takes effect at once, without a pump. The pump that follows would reveal
    // a late callback.
    EXPECT_FALSE(client.http.busy());
    client.http.pump();
}

TEST_F(HttpTest, AListenerMayCancelAndStartRequests) {
    int answers = 0;
    const auto count = [&](const HttpResponse&) { ++answers; };
    const auto cancelAllAndAskAgain = [&](const HttpResponse&) {
        // Runs inside a listener of this same scope, and also cancels the second request, whose
        // answer must then not be delivered.
        client.scope.clear();
        client.http.get(client.scope, server.url("/"), maxBytes, count);
    };
    // Both fail in the same pump, so the second is cancelled with its answer already waiting.
    client.http.get(client.scope, "", maxBytes, cancelAllAndAskAgain);
    client.http.get(client.scope, "", maxBytes, count);
    client.finish();
    // Only the new request to "/" is counted; a delivered second answer would make it 2.
    EXPECT_EQ(answers, 1);
    EXPECT_THAT(server.takeRequests(), ElementsAre("/"));
}

TEST(Http, EscapesAllButTheUnreservedCharacters) {
    // Works on UTF-8 bytes, so the last character becomes two escapes. The slash is escaped too,
    // which keeps the text within one segment of the path.
    EXPECT_EQ(escapeUrlSegment("aZ9-._~ /?#%@\n\u00e9"), "aZ9-._~%20%2F%3F%23%25%40%0A%C3%A9");
}

}  // namespace
}  // namespace plumora
