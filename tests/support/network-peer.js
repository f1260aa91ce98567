// A server that misbehaves on request, for the tests of the network clients. Prints its two ports.
import { execFileSync } from 'node:child_process';
import http from 'node:http';
import https from 'node:https';
import express from 'express';
import multer from 'multer';
import { Server } from 'socket.io';

const app = express();
let drops = 0;

app.all('/echo', express.text({ type: () => true }), ({ method, url, headers, body }, res) =>
  res.json({ method, url, headers, body: body ?? '' }),
);
app.post('/form', multer().any(), (req, res) =>
  res.json({ ...req.body, files: req.files.map((f) => [f.fieldname, f.mimetype, f.buffer.toString('hex')]) }),
);
app.all('/status/:code', (req, res) => res.status(Number(req.params.code)).json({ message: 'as asked' }));
app.get('/bytes/:count', (req, res) => res.send(Buffer.alloc(Number(req.params.count))));
app.get('/file', (req, res) => res.sendFile(req.query.path));
app.get('/redirect', (req, res) => res.redirect(req.query.to));
app.get('/connection', (req, res) => res.json(req.socket.remotePort));
app.get('/trickle', (req, res) => setInterval(() => res.write('.'), 10));
app.get('/cut', (req, res) => res.set('Content-Length', '100').write('{"a":', () => req.socket.destroy()));
app.all('/drop', (req) => {
  drops += 1;
  req.resume().on('end', () => req.socket.destroy());
});
app.get('/drops', (req, res) => res.json(drops));
app.get('/farewells', (req, res) => res.json(farewells));

/** What a client can ask for by the event "do", with the arguments in a JSON array, or in a text that holds one. */
const actions = {
  emit: (socket, event, ...values) => socket.emit(event, ...values),
  emitOnRoot: (socket, event, value) => socket.conn.root.emit(event, value),
  headers: (socket) => socket.emit('headers', socket.handshake.headers),
  raw: (socket, frame) => socket.conn.transport.socket.send(frame),
  binary: (socket) => socket.emit('binary', Buffer.alloc(8)),
  flood: (socket) => socket.emit('flood', 'x'.repeat(2_000_000)),
  drop: (socket) => socket.conn.transport.socket.terminate(),
  dismiss: (socket) => socket.disconnect(true),
  silence: (socket) => (socket.conn.transport.socket.send = () => {}),
};
const farewells = [];

function serveSockets(server, options) {
  const io = new Server(server, { transports: ['websocket'], destroyUpgrade: false, ...options });
  io.use((socket, next) =>
    next(socket.handshake.headers.authorization === 'Bearer bad' ? new Error('who?') : undefined),
  );
  io.on('connection', (socket) => {
    Object.assign(socket.conn, { root: socket, heard: [] });
    socket.on('note', (...values) => socket.conn.heard.push(['/', ...values]));
  });
  io.of('/socket').on('connection', (socket) => {
    socket.emit('serverTime', { time: 'now' });
    socket.conn.on('heartbeat', () => socket.emit('heartbeat'));
    socket.on('note', (...values) => socket.emit('heard', [...socket.conn.heard.splice(0), ['/socket', ...values]]));
    socket.on('farewell', () => farewells.push('farewell'));
    socket.on('disconnect', (reason) => farewells.push(reason));
    socket.on('do', (order) => {
      const [action, ...values] = typeof order === 'string' ? JSON.parse(order) : order;
      actions[action](socket, ...values);
    });
  });
}

const request = 'req -x509 -newkey ec -pkeyopt ec_paramgen_curve:P-256 -nodes -keyout - -subj /CN=127.0.0.1';
const selfSigned = execFileSync('openssl', request.split(' '), { stdio: ['ignore', 'pipe', 'ignore'] });
const plain = http.createServer(app);
const untrusted = https.createServer({ key: selfSigned, cert: selfSigned }, app);
serveSockets(plain);
serveSockets(plain, { path: '/quick/', pingInterval: 50, pingTimeout: 1500 });
serveSockets(untrusted);

const listen = (server) => new Promise((done) => server.listen(0, '127.0.0.1', () => done(server.address().port)));
console.log(`${await listen(plain)} ${await listen(untrusted)}`);
process.stdin.resume().on('end', () => process.exit());
