"""The post to the service, and every way in which it can fail."""

import json
import math
import socket
import traceback
from base64 import b64encode
from collections.abc import Callable
from fractions import Fraction
from http.server import BaseHTTPRequestHandler
from typing import Any

import numpy as np
import pytest
from sembra.errors import InternalError

from tests.toolkit.client.posting import Serve, answering, post
from tests.toolkit.conftest import PATH
from tests.toolkit.documents import document_1d, document_2d, soil


def test_answer_comes_back_decoded(serve: Serve) -> None:
    serve(answering(200, b'{"input_file": "\\u00e9", "more": [1]}'))
    assert post() == {"input_file": "é", "more": [1]}


def test_document_arrives_unchanged(serve: Serve) -> None:
    seen = []

    def answer(request: BaseHTTPRequestHandler) -> None:
        seen.append((request.path, request.headers["Content-Type"]))
        answering(200, b"{}")(request)

    serve(answer)
    post({"name": "é"})
    assert seen == [(f"/{PATH}", "application/json")]


def test_base_url_may_have_a_path_and_a_slash(
    serve: Serve, monkeypatch: pytest.MonkeyPatch
) -> None:
    seen = []

    def answer(request: BaseHTTPRequestHandler) -> None:
        seen.append(request.path)
        answering(200, b"{}")(request)

    monkeypatch.setenv("SEMBRA_ADDON_URL", serve(answer) + "/addons/")
    post()
    assert seen == [f"/addons/{PATH}"]


@pytest.mark.parametrize("host", ["127.0.0.1", "[::1]"])
def test_service_that_is_down(host: str, monkeypatch: pytest.MonkeyPatch) -> None:
    with socket.create_server(("127.0.0.1", 0)) as unused:
        port = unused.getsockname()[1]
    monkeypatch.setenv("SEMBRA_ADDON_URL", f"http://{host}:{port}")
    with pytest.raises(InternalError) as failed:
        post()
    told = str(failed.value)
    assert told.startswith(f"The service at http://{host}:{port}/{PATH} can't be reached: ")
    assert failed.value.__notes__ == [told]


def test_unknown_host(monkeypatch: pytest.MonkeyPatch) -> None:
    monkeypatch.setenv("SEMBRA_ADDON_URL", "http://nowhere.invalid:80")
    with pytest.raises(InternalError, match="can't be reached"):
        post()


@pytest.mark.parametrize(
    "url",
    [
        *("localhost:8000", "ftp://localhost", "http://", "nonsense", "http://[::1", "http://a..b"),
        *("http://a b", "http://a:b", "http://a:99999", "http://[x]", "http://a?b=c", "http://a#b"),
        *("http://\u2100.example", "http://" + "a" * 70, "http://[fe80::1%25lo]:80x"),
    ],
)
def test_setting_that_is_no_address(url: str, monkeypatch: pytest.MonkeyPatch) -> None:
    monkeypatch.setenv("SEMBRA_ADDON_URL", url)
    with pytest.raises(InternalError, match="SEMBRA_ADDON_URL is not an HTTP address"):
        post()


@pytest.mark.parametrize(
    "url",
    [
        *("http://me:s3cret@127.0.0.1:{port}/x", "https://me:s3cret@127.0.0.1:{port}"),
        *("http://me:s3cret@[::1", "http://me:s3cret@a..b", "ftp://me:s3cret@a", "me:s3cret@a:80"),
        *("http://me:1/s3cret@a", "http://me:s3cret@a@b/c", "http://me:s3cret@a:port", "s3cret@"),
        *("http://me:s3cret:a", "http://s3cret:a", "http://a:s3cret", "http://a?token=s3cret"),
        *("http://me:s3cret#@a", "http://me:s3cret/@a", "http://me:s3cret\u2100@a", "s3cret://a"),
    ],
)
def test_password_is_not_told(url: str, monkeypatch: pytest.MonkeyPatch) -> None:
    with socket.create_server(("127.0.0.1", 0)) as unused:
        port = unused.getsockname()[1]
    monkeypatch.setenv("SEMBRA_ADDON_URL", url.format(port=port))
    with pytest.raises(InternalError) as caught:
        post()
    told = "".join(traceback.format_exception(caught.value))
    assert "s3cret" not in told
    assert "me:" not in str(caught.value)


@pytest.mark.parametrize(
    ("url", "reason"),
    [
        ("localhost:8000", "it begins with neither http:// nor https://"),
        ("http://a..b", "its host is no name and no number"),
        ("http://me:1/2@a", "a '?', '#' or '@' stands behind its host"),
        ("http://a:port", "its host or port can't be read"),
    ],
)
def test_why_a_setting_is_no_address(
    url: str, reason: str, monkeypatch: pytest.MonkeyPatch
) -> None:
    monkeypatch.setenv("SEMBRA_ADDON_URL", url)
    with pytest.raises(InternalError) as caught:
        post()
    assert str(caught.value) == f"The setting SEMBRA_ADDON_URL is not an HTTP address: {reason}"


def test_password_is_sent(serve: Serve, monkeypatch: pytest.MonkeyPatch) -> None:
    seen = []

    def answer(request: BaseHTTPRequestHandler) -> None:
        seen.append((request.headers["Authorization"], request.headers["Host"]))
        answering(200, b"{}")(request)

    url = serve(answer)
    monkeypatch.setenv("SEMBRA_ADDON_URL", url.replace("//", "//me:s%3Acret@"))
    post()
    assert seen == [(f"Basic {b64encode(b'me:s:cret').decode()}", url.removeprefix("http://"))]


def test_connection_that_breaks_off(serve: Serve) -> None:
    def answer(request: BaseHTTPRequestHandler) -> None:
        request.send_response(200)
        request.send_header("Content-Length", "1000")
        request.end_headers()
        request.wfile.write(b"{")

    serve(answer)
    with pytest.raises(InternalError, match="can't be reached"):
        post()


@pytest.mark.parametrize("content", [b"", b"<html>", b'{"input_file": "x"', b"\xff\xfe{"])
def test_answer_that_is_not_json(serve: Serve, content: bytes) -> None:
    serve(answering(200, content))
    with pytest.raises(InternalError, match="is not JSON"):
        post()


@pytest.mark.parametrize("content", [b"[]", b"null", b'"text"', b"3"])
def test_answer_that_is_not_a_mapping(serve: Serve, content: bytes) -> None:
    serve(answering(200, content))
    with pytest.raises(InternalError, match="is not a mapping"):
        post()


@pytest.mark.parametrize("content", [b"", b"oops", b"[]", b'{"reason": 3}'])
def test_service_that_fails_without_a_word(serve: Serve, content: bytes) -> None:
    serve(answering(500, content))
    with pytest.raises(InternalError, match="failed: HTTP status 500"):
        post()


def test_redirection_is_not_followed(serve: Serve) -> None:
    serve(answering(307, b""))
    with pytest.raises(InternalError, match="failed: HTTP status 307"):
        post()


def test_refusal_carries_the_reason(serve: Serve) -> None:
    serve(answering(422, json.dumps({"reason": "soils is missing"}).encode()))
    with pytest.raises(InternalError, match="refused the document: soils is missing") as refused:
        post()
    assert refused.value.__notes__ == ["soils is missing"]


def cyclic() -> Any:
    document: dict[str, Any] = {}
    document["again"] = document
    return document


def deep() -> Any:
    document: Any = []
    for _ in range(100_000):
        document = [document]
    return document


@pytest.mark.parametrize(
    "document",
    [math.nan, math.inf, -math.inf, {1, 2}, b"bytes", object(), 1j, "\ud800", cyclic(), deep()],
    ids=["nan", "inf", "-inf", "set", "bytes", "object", "complex", "surrogate", "cycle", "deep"],
)
def test_document_that_json_cannot_carry(document: Any) -> None:
    with pytest.raises(InternalError, match="can't be sent as JSON"):
        post(document)


def test_key_that_json_cannot_carry() -> None:
    with pytest.raises(InternalError, match="can't be sent as JSON: keys must be str"):
        post({(1, 2): 3})


def test_proxies_do_not_touch_loopback(
    serve: Serve, monkeypatch: pytest.MonkeyPatch, fill: Callable[[dict[str, Any]], str]
) -> None:
    for name in ("HTTP_PROXY", "http_proxy", "ALL_PROXY", "all_proxy"):
        monkeypatch.setenv(name, "http://127.0.0.1:9")
    assert fill(document_1d())
    url = serve(answering(200, b"{}"))
    assert post() == {}
    monkeypatch.setenv("SEMBRA_ADDON_URL", url.replace("127.0.0.1", "localhost"))
    assert post() == {}


def test_proxies_are_used_for_other_hosts(serve: Serve, monkeypatch: pytest.MonkeyPatch) -> None:
    proxy = serve(answering(200, b'{"from": "proxy"}'))
    monkeypatch.setenv("http_proxy", proxy)
    monkeypatch.delenv("no_proxy", raising=False)
    monkeypatch.delenv("NO_PROXY", raising=False)
    monkeypatch.setenv("SEMBRA_ADDON_URL", "http://addons.example")
    assert post() == {"from": "proxy"}


@pytest.mark.parametrize(
    "number",
    [np.int64(3), np.uint8(3), np.float32(3), np.float64(3), np.longdouble(3), Fraction(3)],
    ids=lambda number: type(number).__name__,
)
def test_numbers_of_other_types(number: Any, fill: Callable[[dict[str, Any]], str]) -> None:
    document = document_1d(verticals=[{"x": number}], residual_times=[1, number])
    assert fill(document) == fill(document_1d(verticals=[{"x": 3.0}], residual_times=[1, 3]))


@pytest.mark.parametrize(
    ("document", "words"),
    [
        (
            document_1d(soils=[soil(cp=np.bool_(True))]),
            "material 'Clay', cp: a value of the type 'numpy.bool",
        ),
        (document_1d(soils=[soil(cp=10**5000)]), "material 'Clay', cp: a number that is too large"),
        (document_1d(soils=[soil(cp=Fraction(10**400))]), "material 'Clay', cp: a number that is"),
        (document_1d(soils=[soil(cp=1j)]), "material 'Clay', cp: a value of the type 'complex'"),
        (document_1d(verticals=[{"x": np.timedelta64(3, "D")}]), "vertical 1, x: a value of the"),
        (document_1d(soils=[soil(), soil("Peat", cv=math.nan)]), "material 'Peat', cv: nan is not"),
        (document_1d(soils=[soil(cv=np.float32("inf"))]), "material 'Clay', cv: inf is not"),
        (document_1d(company="\ud800"), "company: a text with a character"),
        (
            document_2d(points=[(0.0, np.array([1, 2]), 0)]),
            "point 1, y: a value of the type 'numpy.nd",
        ),
    ],
)
def test_place_of_what_cannot_be_sent(document: dict[str, Any], words: str) -> None:
    with pytest.raises(InternalError) as caught:
        post(document)
    assert str(caught.value).startswith(f"The document can't be sent as JSON: {words}")
