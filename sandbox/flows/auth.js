import { Refusal } from '../frame/errors.js';
import { boolean, digits, filledText, integer, nullable, text } from '../frame/shape.js';

const ONE_TIME_PASSWORD = '123456';
const PASSWORD_SECONDS = 600;
const MAX_FAILED_ATTEMPTS = 5;

export const BUILD = {
  appVersion: filledText,
  appCode: digits,
  installSource: text,
  installChannel: text,
  isPlayStoreBuild: boolean,
  isGlobalBuild: boolean,
};

export const DEVICE = {
  deviceId: nullable(text),
  model: nullable(text),
  os: nullable(text),
  processor: nullable(text),
  ram: nullable(digits),
  graphicsDeviceName: nullable(text),
  graphicsDeviceID: integer,
};

const NUMBER = { dialingCode: digits, mobileNo: digits };

/** Signs in any number with one fixed password. */
export default function ({ api, clock, hints, players }) {
  const pending = new Map();
  const keyOf = ({ dialingCode, mobileNo }) => `${dialingCode} ${mobileNo}`;
  hints.push(`Sign in with any mobile number and the one-time password ${ONE_TIME_PASSWORD}.`);

  api.post('/auth/init', { public: true, body: { ...NUMBER, build: BUILD } }, ({ body }) => {
    pending.set(keyOf(body), { expires: clock.now() + PASSWORD_SECONDS * 1000, failures: 0 });
    return { expiresAt: clock.iso(PASSWORD_SECONDS) };
  });

  api.post('/auth/verify', { public: true, body: { ...NUMBER, otp: /^\d{6}$/, device: DEVICE } }, ({ body }) => {
    const attempt = pending.get(keyOf(body));
    if (!attempt || attempt.expires < clock.now()) throw new Refusal(400, 'Please resend OTP');
    if (body.otp !== ONE_TIME_PASSWORD) attempt.failures++;
    if (attempt.failures >= MAX_FAILED_ATTEMPTS) throw new Refusal(400, 'Too many failed attempts');
    if (body.otp !== ONE_TIME_PASSWORD) throw new Refusal(400, 'Incorrect OTP');

    pending.delete(keyOf(body));
    const player = players.findOrCreate(body.dialingCode, body.mobileNo);
    player.device = body.device;
    return { userId: player.userId, accessToken: players.issueToken(player) };
  });
}
