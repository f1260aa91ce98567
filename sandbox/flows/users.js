import { Refusal } from '../frame/errors.js';
import { toDecimalText, toHundredths } from '../frame/ledger.js';
import { boolean, filledText, integer, nullable, optional, text } from '../frame/shape.js';
import { BUILD, DEVICE } from './auth.js';

/** What a new player starts with, in hundredths. */
const PLAY_MONEY = { main: 50000, win: 25000, bonus: 5000 };
/** Belongs to nobody, so that a referral can be tried with a single account. */
const HOUSE_REFERRAL_CODE = 'WELCOME1';

const textsNamed = (...keys) => Object.fromEntries(keys.map((key) => [key, nullable(text)]));
const PROFILE_UPDATE = {
  avatar: optional(integer),
  name: optional(filledText),
  externalIds: optional(textsNamed('googleAdvertisingId', 'oneSignalId', 'afId')),
  email: optional(filledText),
  address: optional(textsNamed('address1', 'address2', 'city', 'postalCode', 'state', 'country')),
  build: optional(BUILD),
};

const isComplete = ({ address1, city, postalCode, state }) => Boolean(address1 && city && postalCode && state);

/** The profile, the device, the referral code and the warning. */
export default function ({ api, config, hints, ledger, players }) {
  const profileOf = (player) => ({ ...player.profile, wallet: ledger.wallet(player) });
  hints.push(`The referral code ${HOUSE_REFERRAL_CODE} is always accepted.`);

  players.onCreated((player) => {
    for (const [balance, amount] of Object.entries(PLAY_MONEY)) ledger.credit(player, balance, amount);
    const amount = toDecimalText(PLAY_MONEY.bonus);
    ledger.record(player, 'bonus', { orderId: `signup-${player.userId.slice(0, 8)}`, type: 'signupBonus', amount });
  });

  api.get('/users/me', ({ player }) => profileOf(player));

  // Each part is kept exactly as it came: the client sends again whatever comes back changed.
  api.put('/users/me', { body: PROFILE_UPDATE }, ({ player, body }) => {
    Object.assign(player.profile, body);
    if (body.address) player.profile.isAddressValid = isComplete(body.address);
    return profileOf(player);
  });

  api.put('/users/update-device', { body: { device: DEVICE } }, ({ player, body }) => {
    player.device = body.device;
  });

  api.patch('/users/accept-warning', ({ player }) => {
    player.profile.isWarned = false;
  });

  function rewardReferrer(referrer, { profile, device }) {
    const bonus = toHundredths(config.current.bonuses.referralBonus);
    ledger.credit(referrer, 'bonus', bonus);
    referrer.profile.referral.count++;
    referrer.profile.referral.earning += bonus / 100;
    ledger.record(referrer, 'referrals', {
      userName: profile.username,
      referralType: 'install',
      os: device?.os ?? null,
      amount: toDecimalText(bonus),
      dialingCode: profile.mobileNumber.dialingCode,
      isSuspiciousUser: false,
    });
  }

  const referral = { isReferred: boolean, referralCode: nullable(/^[A-Z0-9]{8}$/) };
  api.post('/users/create-referral', { body: referral }, ({ player, body: { isReferred, referralCode } }) => {
    if (isReferred) {
      if (!player.profile.referral.canBeReferred) throw new Refusal(400, 'This user has already been referred');
      const referrer = players.all.find((other) => other !== player && other.profile.referral.code === referralCode);
      if (referrer) rewardReferrer(referrer, player);
      else if (referralCode !== HOUSE_REFERRAL_CODE) throw new Refusal(400, 'No User With Such Referral Code');
    }
    player.profile.referral.canBeReferred = false;
  });
}
