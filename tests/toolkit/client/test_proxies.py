"""Proxies that the environment names."""

import socket
import threading
import traceback
from base64 import b64encode
from collections.abc import Iterator
from urllib.parse import unquote

import pytest
from sembra.core import _post_on_addon_endpoint
from sembra.errors import InternalError

from tests.toolkit.conftest import PATH


@pytest.fixture(autouse=True)
def _service_elsewhere(monkeypatch: pytest.MonkeyPatch) -> None:
    for name in ("no_proxy", "NO_PROXY"):
        monkeypatch.delenv(name, raising=False)
    monkeypatch.setenv("SEMBRA_ADDON_URL", "http://addons.invalid")


@pytest.fixture
def proxy() -> Iterator[tuple[str, list[bytes]]]:
    """Serve one answer in the service's place; yield host and port, and what was asked."""
    asked: list[bytes] = []

    def serve() -> None:
        connection, _ = listener.accept()
        with connection:
            asked.append(connection.recv(10_000))
            connection.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n{}")

    with socket.create_server(("127.0.0.1", 0)) as listener:
        threading.Thread(target=serve, daemon=True).start()
        yield f"127.0.0.1:{listener.getsockname()[1]}", asked


def post() -> object:
    return _post_on_addon_endpoint(PATH, {"input": None}, timeout=10)


@pytest.mark.parametrize("password", ["s%3Acret", "€"])
def test_proxy_is_told_who_asks(
    password: str, proxy: tuple[str, list[bytes]], monkeypatch: pytest.MonkeyPatch
) -> None:
    place, asked = proxy
    monkeypatch.setenv("http_proxy", f"http://me:{password}@{place}")
    assert post() == {}
    assert b"Basic " + b64encode(f"me:{unquote(password)}".encode()) in asked[0]


@pytest.mark.parametrize(
    "url",
    [
        *("socks5://me:s3cret@127.0.0.1:9", "http://", "s3cret://a", "http://me:s3cret@a..b"),
        *("http://me:s3cret/@127.0.0.1:9", "http://me:s3cret\u2100@127.0.0.1:9"),
    ],
)
def test_proxy_that_is_no_http_address(url: str, monkeypatch: pytest.MonkeyPatch) -> None:
    monkeypatch.setenv("http_proxy", url)
    with pytest.raises(InternalError, match="names a proxy that is no HTTP address") as caught:
        post()
    assert "s3cret" not in "".join(traceback.format_exception(caught.value))


def test_host_that_is_reached_without_the_proxy(monkeypatch: pytest.MonkeyPatch) -> None:
    monkeypatch.setenv("http_proxy", "socks5://127.0.0.1:9")
    monkeypatch.setenv("no_proxy", "addons.invalid")
    with pytest.raises(InternalError, match="can't be reached") as caught:
        post()
    assert "proxy" not in str(caught.value)
