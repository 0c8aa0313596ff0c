// Counts what a web server sends: a proxy on a free local port in front of it
// that notes each request's path and adds up every byte of the answers,
// headers and all, as they would cross the network. The checks' server
// (python3's http.server) closes each connection after one answer.
//   const proxy = await countingProxy(server.url);
//   ... open proxy.url ...;  proxy.requests -> ['/', '/vorwiderstand.wasm?v=...'];  proxy.bytes
'use strict';
const net = require('node:net');

function countingProxy(target) {
  const { hostname, port } = new URL(target);
  const counted = { requests: [], bytes: 0 };
  const sockets = new Set();
  const server = net.createServer((client) => {
    const upstream = net.connect(Number(port), hostname);
    sockets.add(client).add(upstream);
    let head = '';
    client.on('data', (chunk) => {
      head += chunk.toString('latin1');
      for (let end = head.indexOf('\r\n\r\n'); end >= 0; end = head.indexOf('\r\n\r\n')) {
        const line = head.slice(0, head.indexOf('\r\n'));
        counted.requests.push(line.split(' ')[1]);
        head = head.slice(end + 4);
      }
    });
    upstream.on('data', (chunk) => { counted.bytes += chunk.length; });
    client.pipe(upstream).pipe(client);
    const close = () => { client.destroy(); upstream.destroy(); };
    client.on('error', close).on('close', close);
    upstream.on('error', close).on('close', close);
  });
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.listen(0, '127.0.0.1', () => {
      resolve(Object.assign(counted, {
        url: `http://127.0.0.1:${server.address().port}/`,
        stop: () => {
          for (const socket of sockets) socket.destroy();
          server.close();
        },
      }));
    });
  });
}

module.exports = { countingProxy };
